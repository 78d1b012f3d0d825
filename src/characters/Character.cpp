#include "characters/Character.h"

#include "frame/StaticVariable.h"
#include "host/Services.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

namespace characters {

namespace {

using host::Object;
using host::Ref;
using host::Vec3;
using C = Character; // for the tables of fields below

// Seat release: one row per place, tested in this order on every drag move. A place whose child
// count is the row's "empty" count gets its box collider back, then the row's effects run.
struct SeatReleaseRow {
    Object& (*place)(const Character&);
    int emptyCount;
    void (*effects)(Character&);
};

template <int N> Object& chairMember(const Character& c) {
    return *c.chair[N];
}
template <Ref Character::*Field> Object& placeField(const Character& c) {
    return *(c.*Field);
}
template <Ref Character::*Field> void hide(Character& c) {
    (c.*Field)->setActive(false);
}

constexpr int kRacketMembers = 14;

/// A side of the racket game emptied: the game stops, its own ITEM hides and the idle rackets show.
template <Ref Character::*SideItem> void racketSideEmptied(Character& c) {
    c.racket->setActive(false);
    (c.*SideItem)->setActive(false);
    c.mainball->setActive(false);
    for (int i = 0; i < kRacketMembers; ++i) {
        c.rackets[i]->setActive(true);
    }
}

constexpr int kEmpty = 0;

const SeatReleaseRow kSeatRelease[] = {
    {chairMember<0>, kEmpty, nullptr},
    {chairMember<1>, kEmpty, nullptr},
    {chairMember<2>, kEmpty, nullptr},
    {chairMember<3>, kEmpty, nullptr},
    {chairMember<4>, kEmpty, nullptr},
    {chairMember<5>, kEmpty, nullptr},
    {chairMember<6>, kEmpty, nullptr},
    {chairMember<7>, kEmpty, hide<&Character::huff1>},
    {chairMember<8>, kEmpty, hide<&Character::huff2>},
    {chairMember<9>, kEmpty, hide<&Character::huff3>},
    {chairMember<10>, kEmpty, hide<&Character::huff4>},
    {chairMember<11>, kEmpty, nullptr},
    {chairMember<18>, kEmpty,
     [](Character& c) { c.classWide<frame::StaticVariable>().characterName.reset(); }},
    {chairMember<19>, kEmpty,
     [](Character& c) { c.classWide<frame::StaticVariable>().characterName1.reset(); }},
    {placeField<&Character::bedch1>, kEmpty, hide<&Character::blanket1>},
    {placeField<&Character::bedch2>, kEmpty, hide<&Character::blanket2>},
    {placeField<&Character::jumperch>, kEmpty,
     [](Character& c) { c.jumper->get<host::Animator>().play("jumper1"); }},
    {placeField<&Character::skate3>, kEmpty, nullptr},
    {placeField<&Character::skate4>, kEmpty, nullptr},
    {placeField<&Character::scaner>, kEmpty, hide<&Character::skulture>},
    {placeField<&Character::machine>, Character::kMachineOwnChildren, hide<&Character::weight>},
    {placeField<&Character::Side1>, kEmpty, racketSideEmptied<&Character::Item>},
    {placeField<&Character::Side2>, kEmpty, racketSideEmptied<&Character::Item1>},
    {placeField<&Character::liftch>, kEmpty, nullptr},
};

// ---- landing ----

/// Whose landing a rule is for: every character tagged "Player", or the one named "baby"
/// whatever its tag.
enum class Own { PlayerTag, BabyName };

/// How a rule sets the pose pictures: as the drag left them (`stand` shown), seated (`sitting`
/// shown, `stand` hidden) or lying (`stand` hidden).
enum class Pose { AsLeft, Seated, Lying };

constexpr double kScaleUnchanged = 0;
constexpr int kOneRider = 1;
constexpr int kMachineOccupied = Character::kMachineOwnChildren + 1;

/// Seats the character on PLACE: its child at POSITION (place units) and SCALE, frozen, without
/// collider. If PLACE then holds OCCUPIEDAT children it was free: its collider goes off and
/// OCCUPIED starts its show.
struct PlaceRule {
    Object& (*place)(const Character&);
    Vec3 position;
    double scale = kScaleUnchanged;
    Pose pose = Pose::AsLeft;
    bool kinematic = false;
    int occupiedAt = kOneRider;
    void (*occupied)(Character&) = nullptr;
};

/// Sends the character down the slide: it disappears and reappears at SPOT of its parent when
/// `Slide1GetFalse` runs, SECONDS later.
struct SlideRule {
    Vec3 spot;
    double seconds;
};

/// Landing: where a character let go over a place ends up. One row per place a child can put a
/// kid on (chairs, beds, the sofa, rides, machines, lift chairs, the slide), tested in order at
/// the character's first contact with the place named TOUCHED.
struct LandingRow {
    const char* touched; ///< the touched object's name
    Own own;
    std::variant<PlaceRule, SlideRule> rule;
};

template <Ref Character::*Field> void show(Character& c) {
    (c.*Field)->setActive(true);
}

/// A lift chair taken: its rider's name goes into SLOT and to the log.
template <std::optional<std::string> frame::StaticVariable::ClassWide::*Slot>
void liftChairTaken(Character& c) {
    c.classWide<frame::StaticVariable>().*Slot = c.object().name();
    c.engine().log().write(c.object().name());
}

/// A side of the racket game taken: the racket and the side's ITEM show; with both sides taken
/// the ball comes in and the idle rackets go.
template <Ref Character::*SideItem> void racketSideTaken(Character& c) {
    c.racket->setActive(true);
    (c.*SideItem)->setActive(true);
    if (c.Item->activeInScene() && c.Item1->activeInScene()) {
        c.mainball->setActive(true);
        for (int i = 0; i < kRacketMembers; ++i) {
            c.rackets[i]->setActive(false);
        }
    }
}

/// A ski taken: the skier cannot be dragged off until its return action (RETURNACTION, SECONDS
/// later) switches its script on again; the ski plays STATE and the ski shows come up.
template <Ref Character::*Ski>
void skiTaken(Character& c, const char* state, const char* returnAction, double seconds) {
    c.setEnabled(false);
    (c.*Ski)->get<host::Animator>().play(state);
    c.skate1->setActive(true);
    c.skate2->setActive(true);
    c.invoke(returnAction, seconds);
}

constexpr Vec3 kOrigin{0, 0, 0};
constexpr double kChairScale = 0.7;

const LandingRow kLanding[] = {
    {"chair19", Own::PlayerTag,
     PlaceRule{chairMember<18>, kOrigin, 0.5, Pose::AsLeft, false, kOneRider,
               liftChairTaken<&frame::StaticVariable::ClassWide::characterName>}},
    {"chair20", Own::PlayerTag,
     PlaceRule{chairMember<19>, kOrigin, 0.5, Pose::AsLeft, false, kOneRider,
               liftChairTaken<&frame::StaticVariable::ClassWide::characterName1>}},
    {"side1", Own::PlayerTag,
     PlaceRule{placeField<&C::Side1>, Vec3{0, 100, 0}, kScaleUnchanged, Pose::AsLeft, false, kOneRider,
               racketSideTaken<&C::Item>}},
    {"side2", Own::PlayerTag,
     PlaceRule{placeField<&C::Side2>, Vec3{0, 100, 0}, kScaleUnchanged, Pose::AsLeft, false, kOneRider,
               racketSideTaken<&C::Item1>}},
    {"jump", Own::PlayerTag,
     PlaceRule{placeField<&C::jumperch>, kOrigin, 0.7, Pose::AsLeft, false, kOneRider,
               [](Character& c) { c.jumper->get<host::Animator>().play("jumper"); }}},
    {"slide", Own::PlayerTag, SlideRule{Vec3{-1037, -258, 0}, C::kSlideRide}},
    {"slide1", Own::PlayerTag, SlideRule{Vec3{794, -230, 0}, C::kSlide1Ride}},
    {"chair1", Own::PlayerTag, PlaceRule{chairMember<0>, kOrigin, kChairScale, Pose::Seated}},
    {"chair2", Own::PlayerTag, PlaceRule{chairMember<1>, kOrigin, kChairScale, Pose::Seated}},
    {"chair3", Own::PlayerTag, PlaceRule{chairMember<2>, kOrigin, kChairScale, Pose::Seated}},
    {"chair4", Own::PlayerTag,
     PlaceRule{chairMember<3>, kOrigin, kChairScale, Pose::Seated, false, kOneRider,
               [](Character& c) { c.sound->play(); }}},
    {"chair5", Own::PlayerTag, PlaceRule{chairMember<4>, kOrigin, kChairScale, Pose::Seated}},
    {"chair6", Own::PlayerTag, PlaceRule{chairMember<5>, kOrigin, kChairScale, Pose::Seated}},
    {"chair7", Own::PlayerTag, PlaceRule{chairMember<6>, kOrigin, kChairScale, Pose::Seated}},
    {"chair8", Own::PlayerTag,
     PlaceRule{chairMember<7>, kOrigin, kChairScale, Pose::Seated, false, kOneRider, show<&C::huff1>}},
    {"chair9", Own::PlayerTag,
     PlaceRule{chairMember<8>, kOrigin, kChairScale, Pose::Seated, false, kOneRider, show<&C::huff2>}},
    {"chair10", Own::PlayerTag,
     PlaceRule{chairMember<9>, kOrigin, kChairScale, Pose::Seated, false, kOneRider, show<&C::huff3>}},
    // The capitalised names touch the same chairs but leave the rider standing, without a show.
    {"Chair9", Own::PlayerTag, PlaceRule{chairMember<8>, kOrigin, kChairScale}},
    {"Chair10", Own::PlayerTag, PlaceRule{chairMember<9>, kOrigin, kChairScale}},
    {"chair11", Own::PlayerTag,
     PlaceRule{chairMember<10>, kOrigin, kChairScale, Pose::Seated, false, kOneRider, show<&C::huff4>}},
    {"chair12", Own::PlayerTag, PlaceRule{chairMember<11>, kOrigin, kChairScale, Pose::Seated}},
    {"bedch1", Own::PlayerTag,
     PlaceRule{placeField<&C::bedch1>, kOrigin, 0.7, Pose::Lying, false, kOneRider, show<&C::blanket1>}},
    {"bedch1", Own::BabyName,
     PlaceRule{placeField<&C::bedch1>, Vec3{0, 58, 0}, 0.7, Pose::Lying, false, kOneRider,
               show<&C::blanket1>}},
    {"bedch2", Own::PlayerTag,
     PlaceRule{placeField<&C::bedch2>, Vec3{0, -51, 0}, 0.6, Pose::Lying, false, kOneRider,
               show<&C::blanket2>}},
    {"ski1", Own::PlayerTag,
     PlaceRule{placeField<&C::ski1>, kOrigin, 0.7, Pose::AsLeft, false, kOneRider,
               [](Character& c) { skiTaken<&C::ski1>(c, "ski1", "SkiGetTrue", C::kSki1Ride); }}},
    {"ski2", Own::PlayerTag,
     PlaceRule{placeField<&C::ski2>, Vec3{0, -38, 0}, 0.7, Pose::AsLeft, false, kOneRider,
               [](Character& c) { skiTaken<&C::ski2>(c, "ski2", "Ski1GetTrue", C::kSki2Ride); }}},
    {"Stake1", Own::PlayerTag, PlaceRule{placeField<&C::skate3>, Vec3{0, 119, 0}, 0.7, Pose::AsLeft, true}},
    {"Stake2", Own::PlayerTag, PlaceRule{placeField<&C::skate4>, Vec3{0, 119, 0}, 0.7, Pose::AsLeft, true}},
    {"scaner", Own::PlayerTag,
     PlaceRule{placeField<&C::scaner>, Vec3{0, -31, 0}, 0.7, Pose::AsLeft, false, kOneRider,
               show<&C::skulture>}},
    {"weight machine", Own::PlayerTag,
     PlaceRule{placeField<&C::machine>, Vec3{0, 115, 0}, 0.7, Pose::AsLeft, false, kMachineOccupied,
               show<&C::weight>}},
    {"weight machine", Own::BabyName,
     PlaceRule{placeField<&C::machine>, Vec3{0, 55, 0}, 0.7, Pose::AsLeft, false, kMachineOccupied,
               show<&C::weight>}},
};

/// What a character passes through from its first contact on, tested after the landing rows:
/// other characters, sceneries tagged "col" or "Finish", and the skate board.
struct PassThroughRow {
    bool byTag; ///< compare the other's tag, else its name
    const char* value;
};

const PassThroughRow kPassThrough[] = {
    {true, "Player"},
    {true, "col"},
    {true, "Finish"},
    {false, "skate board1"},
};

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kBabyName = "baby";
constexpr std::string_view kLayerName = "layer";

// ---- the group menu ----

/// The character bar's four groups: the button a child presses, the list of kids it opens, the
/// counter of its presses, the marker that shows it is open and the other group buttons it hides.
struct Group {
    const char* button;
    Ref Character::*list;
    std::int32_t Character::*counter;
    Ref Character::*marker;
    std::array<Ref Character::*, 3> otherIcons;
};

const Group kGroups[] = {
    {"boys", &C::boygrid, &C::count1, &C::item1, {&C::icon2, &C::icon3, &C::icon4}},
    {"girls", &C::girlgrid, &C::count2, &C::item2, {&C::icon1, &C::icon3, &C::icon4}},
    {"baby boy", &C::baby1grid, &C::count3, &C::item3, {&C::icon1, &C::icon2, &C::icon4}},
    {"baby girl", &C::baby2grid, &C::count4, &C::item4, {&C::icon1, &C::icon2, &C::icon3}},
};

/// The order in which a closing list and the back press give the group buttons back.
constexpr std::array<Ref Character::*, 4> kIconsBack = {&C::icon2, &C::icon3, &C::icon4, &C::icon1};

/// The press-counter toggle: the first press opens, the second closes and starts over.
template <class Open, class Close> void toggle(std::int32_t& counter, Open open, Close close) {
    const std::int32_t old = counter;
    // A counter the scene set to the largest integer wraps around, as a 32-bit counter does.
    counter = static_cast<std::int32_t>(static_cast<std::uint32_t>(old) + 1U);
    if (old == 0) {
        open();
    }
    if (counter == 2) {
        close();
        counter = 0;
    }
}

/// A group button: its list comes up alone, the other groups start over, and its counter
/// toggles the list open (the other group buttons locked) or closed.
void groupPress(Character& c, const Group& group) {
    (c.*group.list)->setActive(true);
    for (const Group& g : kGroups) {
        if (&g != &group) {
            (c.*g.list)->setActive(false);
        }
    }
    for (const Group& g : kGroups) {
        if (&g != &group) {
            c.*g.counter = 0;
        }
    }
    Object& list = *(c.*group.list);
    toggle(
        c.*group.counter,
        [&] {
            list.get<host::Animator>().play("grid1");
            c.bg->get<host::Animator>().play("bg1");
            for (Ref Character::*icon : group.otherIcons) {
                (c.*icon)->get<host::Button>().enabled = false;
            }
            c.back->setActive(true);
            (c.*group.marker)->setActive(true);
        },
        [&] {
            list.get<host::Animator>().play("grid2");
            c.bg->get<host::Animator>().play("bg2");
            for (Ref Character::*icon : kIconsBack) {
                (c.*icon)->get<host::Button>().enabled = true;
            }
            (c.*group.marker)->setActive(false);
        });
}

// ---- return actions ----

/// Where a return action puts the character on the free layer, whose place it frees and which
/// ride objects it hides.
struct ReturnAction {
    Vec3 spot;
    Ref Character::*place;
    std::array<Ref Character::*, 2> rideObjects; ///< null: none
};

constexpr ReturnAction kSkiReturn{Vec3{-708, -240, 0}, &C::ski1, {&C::skate1, &C::skate2}};
constexpr ReturnAction kSki1Return{Vec3{-615, 0, 0}, &C::ski2, {&C::skate1, &C::skate2}};
constexpr ReturnAction kSkatingReturn{Vec3{992, 60, 0}, &C::skate, {&C::skate1, nullptr}};
constexpr ReturnAction kSkating1Return{Vec3{992, 60, 0}, &C::skate3, {&C::skate1, nullptr}};
constexpr ReturnAction kSkating2Return{Vec3{992, 60, 0}, &C::skate4, {&C::skate1, nullptr}};

/// The drag bounds of a character: x from -9 to 9, y from -3.6 to 2.
constexpr host::DragBounds kDragBounds{Character::kMinX, Character::kMaxX, Character::kMinY,
                                       Character::kMaxY};

} // namespace

void Character::onDrag() {
    Object& self = object();
    const host::Vec3 p = engine().dragFollowPoint(kDragBounds);

    self.get<host::BoxCollider>().enabled = false;
    self.get<host::Body>().gravityScale = 0;
    self.setParent(&*Parent, true);
    self.setLocalScale({kDraggedScale, kDraggedScale, kDraggedScale});
    self.setWorldPosition(p);
    self.setLocalRotation({0, 0, 0});
    self.get<host::Body>().type = host::Body::kDynamic;
    self.setAsLastSibling();

    sitting->setActive(false);
    stand->setActive(true);
    grid->setActive(false);
    rb->constraints = host::Body::kFreezeRotation;
    count1 = 0;
    count2 = 0;
    count3 = 0;
    count4 = 0;

    closeMenu();
    releaseSeats();
}

void Character::closeMenu() {
    if (!(item1->activeInScene() || item2->activeInScene() || item3->activeInScene() ||
          item4->activeInScene())) {
        return;
    }
    for (const Ref* list : {&boygrid, &girlgrid, &baby1grid, &baby2grid}) {
        (*list)->get<host::Animator>().play("grid2");
    }
    bg->get<host::Animator>().play("bg2");
    back->setActive(false);
    for (const Ref* icon : {&icon1, &icon2, &icon3, &icon4}) {
        (*icon)->get<host::Button>().enabled = true;
    }
    count1 = 0;
    count2 = 0;
    count3 = 0;
    count4 = 0;
    resetMenuCounters();
    for (const Ref* marker : {&item2, &item1, &item3, &item4}) {
        (*marker)->setActive(false);
    }
}

void Character::resetMenuCounters() {
    // The group buttons may call another character's script than the one dragged (a scene's
    // menu usually has one of its own): its counters are the ones the next press reads.
    for (const Ref* icon : {&icon1, &icon2, &icon3, &icon4}) {
        for (const host::Binding& binding : (*icon)->get<host::Button>().onClick) {
            const std::shared_ptr<Object> target = binding.target.lock();
            if (!target || target->destroyed() || binding.script != "Character") {
                continue;
            }
            if (auto* menu = dynamic_cast<Character*>(target->findScript(binding.script))) {
                menu->count1 = 0;
                menu->count2 = 0;
                menu->count3 = 0;
                menu->count4 = 0;
            }
        }
    }
}

void Character::releaseSeats() {
    for (const SeatReleaseRow& row : kSeatRelease) {
        Object& place = row.place(*this);
        if (place.childCount() != row.emptyCount) {
            continue;
        }
        place.get<host::BoxCollider>().enabled = true;
        if (row.effects != nullptr) {
            row.effects(*this);
        }
    }
}

void Character::onEndDrag() {
    Object& self = object();
    self.get<host::BoxCollider>().enabled = true;
    self.get<host::Body>().gravityScale = 1;
    self.setAsFirstSibling();
}

// ---- landing ----

namespace {

/// The slide: the character disappears, to reappear at the slide's end when its time is up.
void slideDown(Character& c, const SlideRule& rule) {
    Object& self = c.object();
    c.slide1ch->setActive(true);
    self.setActive(false);
    self.setLocalPosition(rule.spot);
    c.slide1->get<host::BoxCollider>().enabled = false;
    c.invoke("Slide1GetFalse", rule.seconds);
}

/// The place steps, then the occupied test.
void seatOn(Character& c, const PlaceRule& rule) {
    Object& self = c.object();
    Object& place = rule.place(c);
    self.setParent(&place, true);
    self.setLocalPosition(rule.position);
    if (rule.scale != kScaleUnchanged) {
        self.setLocalScale({rule.scale, rule.scale, rule.scale});
    }
    if (rule.pose == Pose::Seated) {
        c.sitting->setActive(true);
    }
    if (rule.pose != Pose::AsLeft) {
        c.stand->setActive(false);
    }
    c.rb->constraints = host::Body::kFreezeAll;
    if (rule.kinematic) {
        self.get<host::Body>().type = host::Body::kKinematic;
    }
    self.get<host::BoxCollider>().enabled = false;
    if (place.childCount() == rule.occupiedAt) {
        place.get<host::BoxCollider>().enabled = false;
        if (rule.occupied != nullptr) {
            rule.occupied(c);
        }
    }
}

/// From now on OTHER's colliders and the character's never touch.
void passThrough(Character& c, const Object& other) {
    host::Services& engine = c.engine();
    const host::Collider& own = c.object().get<host::BoxCollider>();
    const std::array<const host::Collider*, 2> colliders = {other.find<host::BoxCollider>(),
                                                            other.find<host::CircleCollider>()};
    bool any = false;
    for (const host::Collider* collider : colliders) {
        if (collider != nullptr) {
            engine.ignoreContacts(*collider, own);
            any = true;
        }
    }
    if (!any) {
        throw host::Fault(other.name() + " has no collider");
    }
}

} // namespace

void Character::onCollisionEnter(Object& other) {
    Object& self = object();
    const bool player = self.tag() == kPlayerTag;
    for (const LandingRow& row : kLanding) {
        const bool own = row.own == Own::PlayerTag ? player : self.name() == kBabyName;
        if (!own || other.name() != row.touched) {
            continue;
        }
        if (const auto* slide = std::get_if<SlideRule>(&row.rule)) {
            slideDown(*this, *slide);
        } else {
            seatOn(*this, std::get<PlaceRule>(row.rule));
        }
    }
    for (const PassThroughRow& row : kPassThrough) {
        if (player && (row.byTag ? other.tag() : other.name()) == row.value) {
            passThrough(*this, other);
        }
    }
    if (player && other.name() == kLayerName) {
        self.setParent(&other, true);
    }
}

// ---- the group menu ----

void Character::OnbtnClick() {
    const Object* selected = engine().selected();
    if (selected == nullptr) {
        throw host::Fault("no object is selected");
    }
    const std::string& name = selected->name();

    if (name == "Button") {
        toggle(
            count, [&] { grid->setActive(true); }, [&] { grid->setActive(false); });
    }

    for (const Group& group : kGroups) {
        if (name == group.button) {
            groupPress(*this, group);
        }
    }

    if (name == "main") {
        toggle(
            count5, [&] { main->get<host::Animator>().play("main1"); },
            [&] { main->get<host::Animator>().play("main2"); });
    }

    if (name == "back") {
        back->setActive(false);
        for (const Ref* list : {&baby2grid, &baby1grid, &girlgrid, &boygrid}) {
            (*list)->get<host::Animator>().play("grid2");
        }
        bg->get<host::Animator>().play("bg2");
        for (Ref Character::*icon : kIconsBack) {
            (this->*icon)->get<host::Button>().enabled = true;
        }
        count1 = 0;
        count2 = 0;
        count3 = 0;
        count4 = 0;
    }
}

// ---- timed actions ----

namespace {
void comeBack(Character& c, const ReturnAction& action) {
    Object& self = c.object();
    self.setParent(&*c.Parent, true);
    self.setLocalPosition(action.spot);
    self.setLocalRotation({0, 0, 0});
    c.setEnabled(true);
    (c.*action.place)->get<host::BoxCollider>().enabled = true;
    self.get<host::Body>().type = host::Body::kDynamic;
    self.setAsFirstSibling();
    for (Ref Character::*ride : action.rideObjects) {
        if (ride != nullptr) {
            (c.*ride)->setActive(false);
        }
    }
}
} // namespace

void Character::SkiGetTrue() {
    comeBack(*this, kSkiReturn);
}
void Character::Ski1GetTrue() {
    comeBack(*this, kSki1Return);
}
void Character::SkatingGetTrue() {
    comeBack(*this, kSkatingReturn);
}
void Character::SkatingGetTrue1() {
    comeBack(*this, kSkating1Return);
}
void Character::SkatingGetTrue2() {
    comeBack(*this, kSkating2Return);
}

void Character::Slide1GetFalse() {
    slide1ch->setActive(false);
    object().setActive(true);
    slide1->get<host::BoxCollider>().enabled = true;
}

void Character::SceneGetChange() {
    engine().requestScene("Ski");
}
void Character::SceneGetChange1() {
    engine().requestScene("Selection");
}

PLAYTOWN_CLASS(Character) {
    PLAYTOWN_FIELD(rb);
    PLAYTOWN_FIELD(Parent);
    PLAYTOWN_FIELD(sitting);
    PLAYTOWN_FIELD(stand);
    PLAYTOWN_FIELD(grid);
    PLAYTOWN_FIELD(boygrid);
    PLAYTOWN_FIELD(girlgrid);
    PLAYTOWN_FIELD(baby1grid);
    PLAYTOWN_FIELD(baby2grid);
    PLAYTOWN_FIELD(main);
    PLAYTOWN_FIELD(back);
    PLAYTOWN_FIELD(bg);
    PLAYTOWN_FIELD(bedch1);
    PLAYTOWN_FIELD(bedch2);
    PLAYTOWN_FIELD(blanket1);
    PLAYTOWN_FIELD(blanket2);
    PLAYTOWN_FIELD(parent1);
    PLAYTOWN_FIELD(slide1);
    PLAYTOWN_FIELD(slide1ch);
    PLAYTOWN_FIELD(jumper);
    PLAYTOWN_FIELD(jumperch);
    PLAYTOWN_FIELD(racket);
    PLAYTOWN_FIELD(mainball);
    PLAYTOWN_FIELD(Item);
    PLAYTOWN_FIELD(Item1);
    PLAYTOWN_FIELD(Side1);
    PLAYTOWN_FIELD(Side2);
    PLAYTOWN_FIELD(skate1);
    PLAYTOWN_FIELD(item1);
    PLAYTOWN_FIELD(item2);
    PLAYTOWN_FIELD(item3);
    PLAYTOWN_FIELD(item4);
    PLAYTOWN_FIELD(icon1);
    PLAYTOWN_FIELD(icon2);
    PLAYTOWN_FIELD(icon3);
    PLAYTOWN_FIELD(icon4);
    PLAYTOWN_FIELD(skate2);
    PLAYTOWN_FIELD(ski1);
    PLAYTOWN_FIELD(ski2);
    PLAYTOWN_FIELD(skulture);
    PLAYTOWN_FIELD(scaner);
    PLAYTOWN_FIELD(skate);
    PLAYTOWN_FIELD(skate3);
    PLAYTOWN_FIELD(skate4);
    PLAYTOWN_FIELD(liftch);
    PLAYTOWN_FIELD(lift);
    PLAYTOWN_FIELD(weight);
    PLAYTOWN_FIELD(machine);
    PLAYTOWN_FIELD(huff1);
    PLAYTOWN_FIELD(huff2);
    PLAYTOWN_FIELD(huff3);
    PLAYTOWN_FIELD(huff4);
    PLAYTOWN_FIELD(close);
    PLAYTOWN_FIELD(open);
    PLAYTOWN_FIELD(count);
    PLAYTOWN_FIELD(count1);
    PLAYTOWN_FIELD(count2);
    PLAYTOWN_FIELD(count3);
    PLAYTOWN_FIELD(count4);
    PLAYTOWN_FIELD(count5);
    PLAYTOWN_FIELD(count6);
    PLAYTOWN_FIELD(chair);
    PLAYTOWN_FIELD(rackets);
    PLAYTOWN_FIELD(sound);
    PLAYTOWN_METHOD(OnbtnClick);
    PLAYTOWN_METHOD(SkiGetTrue);
    PLAYTOWN_METHOD(Ski1GetTrue);
    PLAYTOWN_METHOD(SkatingGetTrue);
    PLAYTOWN_METHOD(SkatingGetTrue1);
    PLAYTOWN_METHOD(SkatingGetTrue2);
    PLAYTOWN_METHOD(Slide1GetFalse);
    PLAYTOWN_METHOD(SceneGetChange);
    PLAYTOWN_METHOD(SceneGetChange1);
    c.draggable();
}

} // namespace characters

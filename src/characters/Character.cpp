#include "characters/Character.h"

#include "frame/StaticVariable.h"
#include "host/Engine.h"

#include <algorithm>

namespace characters {

namespace {

using host::Object;
using host::Ref;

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
    {chairMember<18>, kEmpty, [](Character&) { frame::StaticVariable::characterName.reset(); }},
    {chairMember<19>, kEmpty, [](Character&) { frame::StaticVariable::characterName1.reset(); }},
    {placeField<&Character::bedch1>, kEmpty, hide<&Character::blanket1>},
    {placeField<&Character::bedch2>, kEmpty, hide<&Character::blanket2>},
    {placeField<&Character::jumperch>, kEmpty, [](Character& c) { c.jumper->animator().play("jumper1"); }},
    {placeField<&Character::skate3>, kEmpty, nullptr},
    {placeField<&Character::skate4>, kEmpty, nullptr},
    {placeField<&Character::scaner>, kEmpty, hide<&Character::skulture>},
    {placeField<&Character::machine>, Character::kMachineOwnChildren, hide<&Character::weight>},
    {placeField<&Character::Side1>, kEmpty, racketSideEmptied<&Character::Item>},
    {placeField<&Character::Side2>, kEmpty, racketSideEmptied<&Character::Item1>},
    {placeField<&Character::liftch>, kEmpty, nullptr},
};

/// The world point under the pointer, kept inside the drag bounds (x from -9 to 9, y from -3.6 to 2).
host::Vec3 followPoint(host::Vec3 p) {
    const double x = p.x < Character::kMinX ? Character::kMinX : std::min(p.x, Character::kMaxX);
    const double y = p.y < Character::kMinY ? Character::kMinY : std::min(p.y, Character::kMaxY);
    return {x, y, p.z};
}

} // namespace

void Character::onDrag() {
    Object& self = object();
    const host::Vec2 pointer = engine().input().pointerPosition();
    const host::Vec3 p = engine().camera().screenToWorld({pointer.x, pointer.y, kPointerDepth});

    self.box().enabled = false;
    self.body().gravityScale = 0;
    self.setParent(&*Parent, true);
    self.setLocalScale({kDraggedScale, kDraggedScale, kDraggedScale});
    self.setWorldPosition(followPoint(p));
    self.setLocalRotation({0, 0, 0});
    self.body().type = host::Body::kDynamic;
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
        (*list)->animator().play("grid2");
    }
    bg->animator().play("bg2");
    back->setActive(false);
    for (const Ref* icon : {&icon1, &icon2, &icon3, &icon4}) {
        (*icon)->button().enabled = true;
    }
    count1 = 0;
    count2 = 0;
    count3 = 0;
    count4 = 0;
    for (const Ref* marker : {&item2, &item1, &item3, &item4}) {
        (*marker)->setActive(false);
    }
}

void Character::releaseSeats() {
    for (const SeatReleaseRow& row : kSeatRelease) {
        Object& place = row.place(*this);
        if (place.childCount() != row.emptyCount) {
            continue;
        }
        place.box().enabled = true;
        if (row.effects != nullptr) {
            row.effects(*this);
        }
    }
}

void Character::onEndDrag() {
    Object& self = object();
    self.box().enabled = true;
    self.body().gravityScale = 1;
    self.setAsFirstSibling();
}

PLAYTOWN_CLASS(Character) {
    c.field("rb", &Character::rb);
    c.field("Parent", &Character::Parent);
    c.field("sitting", &Character::sitting);
    c.field("stand", &Character::stand);
    c.field("grid", &Character::grid);
    c.field("boygrid", &Character::boygrid);
    c.field("girlgrid", &Character::girlgrid);
    c.field("baby1grid", &Character::baby1grid);
    c.field("baby2grid", &Character::baby2grid);
    c.field("main", &Character::main);
    c.field("back", &Character::back);
    c.field("bg", &Character::bg);
    c.field("bedch1", &Character::bedch1);
    c.field("bedch2", &Character::bedch2);
    c.field("blanket1", &Character::blanket1);
    c.field("blanket2", &Character::blanket2);
    c.field("parent1", &Character::parent1);
    c.field("slide1", &Character::slide1);
    c.field("slide1ch", &Character::slide1ch);
    c.field("jumper", &Character::jumper);
    c.field("jumperch", &Character::jumperch);
    c.field("racket", &Character::racket);
    c.field("mainball", &Character::mainball);
    c.field("Item", &Character::Item);
    c.field("Item1", &Character::Item1);
    c.field("Side1", &Character::Side1);
    c.field("Side2", &Character::Side2);
    c.field("skate1", &Character::skate1);
    c.field("item1", &Character::item1);
    c.field("item2", &Character::item2);
    c.field("item3", &Character::item3);
    c.field("item4", &Character::item4);
    c.field("icon1", &Character::icon1);
    c.field("icon2", &Character::icon2);
    c.field("icon3", &Character::icon3);
    c.field("icon4", &Character::icon4);
    c.field("skate2", &Character::skate2);
    c.field("ski1", &Character::ski1);
    c.field("ski2", &Character::ski2);
    c.field("skulture", &Character::skulture);
    c.field("scaner", &Character::scaner);
    c.field("skate", &Character::skate);
    c.field("skate3", &Character::skate3);
    c.field("skate4", &Character::skate4);
    c.field("liftch", &Character::liftch);
    c.field("lift", &Character::lift);
    c.field("weight", &Character::weight);
    c.field("machine", &Character::machine);
    c.field("huff1", &Character::huff1);
    c.field("huff2", &Character::huff2);
    c.field("huff3", &Character::huff3);
    c.field("huff4", &Character::huff4);
    c.field("close", &Character::close);
    c.field("open", &Character::open);
    c.field("count", &Character::count);
    c.field("count1", &Character::count1);
    c.field("count2", &Character::count2);
    c.field("count3", &Character::count3);
    c.field("count4", &Character::count4);
    c.field("count5", &Character::count5);
    c.field("count6", &Character::count6);
    c.field("chair", &Character::chair);
    c.field("rackets", &Character::rackets);
    c.field("sound", &Character::sound);
    c.draggable();
}

} // namespace characters

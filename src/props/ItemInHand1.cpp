/*
 * Takes a prop through three phases: the drag loosens it, the release lets it fall, and the
 * contact that follows matches names and tags to choose an outcome. Holding a prop makes its body
 * kinematic and freezes it, and the next drag move undoes both. A slot's collider serves as its
 * taken mark: the contact rules switch it off on holdIn's answer, and the slot pass in onDrag
 * switches it on. The hammer's work continues after the contact as a chain of timed calls, each
 * naming the next, until rockStage gets no further name.
 */
#include "props/ItemInHand1.h"

#include "host/Services.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace props {

namespace {

using host::Body;
using host::Object;

/// Alpha of a painted picture after the can's Nth paint contact (N = 1 .. 7); later contacts
/// leave the colour as it is.
constexpr double kPaintAlpha[] = {40 / 255.0,  70 / 255.0, 120 / 255.0, 150 / 255.0, 180 / 255.0,
                                  210 / 255.0, 1};
// Taken from the table's length, so adding an alpha also extends the range that paint() accepts.
constexpr int kPaintSteps = static_cast<int>(std::size(kPaintAlpha));

constexpr const char* kSprays[] = {"spray1", "spray2", "spray3"};

bool isSpray(const std::string& name) {
    return std::any_of(std::begin(kSprays), std::end(kSprays),
                       [&](const char* spray) { return name == spray; });
}

/// The slot index N - 1 of a name PREFIX + N with N from 1 to COUNT, written without leading
/// zeros ("handcol7" is slot 6); nothing for any other name.
std::optional<int> slotOf(std::string_view name, std::string_view prefix, int count) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size());
    // Refusing a leading zero keeps one spelling for each slot: "handcol7" is accepted,
    // "handcol07" is not.
    if (digits.empty() || digits.front() == '0') {
        return std::nullopt;
    }
    int n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Text left over after the number ("handcol7b"), a number too large for int and a value
    // outside 1 to COUNT all fail here. "handcol30" gives slot 29 with a COUNT of 32, but nothing
    // with 28.
    if (error != std::errc{} || end != digits.data() + digits.size() || n < 1 || n > count) {
        return std::nullopt;
    }
    return n - 1;
}

/// The collider of O that contacts are ignored for: its box, else its circle.
const host::Collider& colliderOf(const Object& o) {
    // The circle is used only when there is no box; an object with both is represented by its box.
    if (const auto* circle = o.find<host::CircleCollider>();
        circle != nullptr && o.find<host::BoxCollider>() == nullptr) {
        return *circle;
    }
    return o.get<host::BoxCollider>();
}

} // namespace

void ItemInHand1::onBeginDrag() {
    if (isSpray(object().name())) {
        spray->play();
    }
}

void ItemInHand1::onDrag() {
    Object& self = object();
    self.setWorldPosition(engine().dragFollowPoint());
    self.get<host::BoxCollider>().enabled = false;
    // Undoes the kinematic type that holdIn gave the body; without this a prop taken out of a slot
    // would not fall after its release.
    self.get<host::Body>().type = Body::kDynamic;
    self.get<host::Body>().gravityScale = 0;
    // Has to come before the teapot rule below, which sets its tilt again on each drag move.
    self.setLocalRotation({0, 0, 0});
    self.setAsLastSibling();
    self.setParent(&*parent1, true);
    rb->constraints = Body::kFreezeRotation;

    const std::string& name = self.name();
    if (isSpray(name)) {
        // A carried spray can keeps touching things, so it paints while rubbed over a picture.
        self.get<host::BoxCollider>().enabled = true;
        particle->play();
    }
    if (name == "teapot") {
        self.setLocalRotation({0, 0, kTeapotTilt});
        particle->play();
    }

    // Slot pass: every empty slot takes a prop again. The book's slots beyond the common ones
    // are freed too where this instance's array wires them, or they would stay shut for good
    // once the book had left them; a prop that leaves those members empty is not faulted for it.
    for (int i = 0; i < kBookSlots && (i < kPassSlots || i < hand.size()); ++i) {
        // The first 28 members are used without a check, so they must all be wired; only members
        // 28 to 31 may be empty or absent.
        if (i >= kPassSlots && !hand[i]) {
            continue;
        }
        Object& slot = *hand[i];
        // The prop has already moved to the drag layer above, so the slot it was just pulled from
        // counts as empty in this same move.
        if (slot.childCount() == 0) {
            slot.get<host::BoxCollider>().enabled = true;
        }
    }

    // These two wear their held picture in a slot, so being carried brings their own picture back.
    if (name == "skating" || name == "book") {
        showHeldPicture(false);
    }
}

void ItemInHand1::onEndDrag() {
    Object& self = object();
    rb->constraints = Body::kFreezeRotation;
    self.get<host::Body>().gravityScale = 1;
    self.get<host::BoxCollider>().enabled = true;
    self.setParent(&*parent, true);

    const std::string& name = self.name();
    if (name == "teapot") {
        self.setLocalRotation({0, 0, 0});
        particle->stop();
    }
    if (isSpray(name)) {
        spray->stop();
        particle->stop();
    }
    // Lifting the hammer off a rock and letting go ends its animation; a new contact with a rock
    // starts it again.
    if (name == "hammer") {
        self.get<host::Animator>().enabled = false;
    }
}

void ItemInHand1::onCollisionEnter(Object& other) {
    Object& self = object();
    // Names and tags are read once: the rules below may change self's parent, but never a name.
    const std::string name = self.name();
    const bool player = self.tag() == "Player";
    const std::string& otherName = other.name();
    const std::string& otherTag = other.tag();

    if (player && otherName == "collider") {
        self.setParent(&other, true);
    }
    if (player && (otherTag == "Player" || otherTag == "chair" || otherTag == "item")) {
        engine().ignoreContacts(colliderOf(other), colliderOf(self));
    }
    if (player) {
        if (const auto slot = slotOf(otherName, "handcol", kHandSlots)) {
            // The slot comes from the hand array by number and not from OTHER, so the array's
            // order must agree with the object names.
            const bool only = holdIn(*slot, false);
            sound->play();
            // A slot that already had an occupant keeps its collider as it is; only a prop that is
            // alone in it closes it.
            if (only) {
                hand[*slot]->get<host::BoxCollider>().enabled = false;
            }
        }
    }
    if (name == "fish" && otherName == "fishstand") {
        self.setActive(false);
        fish->setActive(true);
    }
    if (name == "pizza" && otherName == "pizza frame") {
        self.setActive(false);
        fish->setActive(true);
        // The animation waits until both other objects are showing at the moment the pizza lands;
        // nothing here tests them again later.
        if (painting1->activeInScene() && painting2->activeInScene()) {
            painting3->get<host::Animator>().enabled = true;
        }
    }
    if (name == "skating") {
        if (const auto slot = slotOf(otherName, "skate", kSkateSlots)) {
            if (holdIn(*slot, true)) {
                hand[*slot]->get<host::BoxCollider>().enabled = false;
            }
        }
    }
    if (name == "book") {
        // The book may use slots 29 to 32, which the "Player" rule above does not accept.
        if (const auto slot = slotOf(otherName, "handcol", kBookSlots)) {
            if (holdIn(*slot, true)) {
                hand[*slot]->get<host::BoxCollider>().enabled = false;
                take->play();
            }
        }
    }
    if (otherName == "paint") {
        if (name == "spray1") {
            paint(*painting1);
        }
        if (name == "spray2") {
            paint(*painting2);
        }
        if (name == "spray3") {
            paint(*painting3);
        }
    }
    // The timed stages work on painting1, not on the touched object, so painting1 has to be the
    // object named "rock"; in the same way painting2 stands for "rock1".
    if (name == "hammer" && otherName == "rock") {
        hammer(other, "Rock1GEtTrue");
    }
    if (name == "hammer" && otherName == "rock1") {
        hammer(other, "Rock2GEtTrue");
    }
}

// INDEX must be a wired member of hand. The prop joins the slot before its position is set,
// because the zero position is meant relative to the slot.
bool ItemInHand1::holdIn(int index, bool heldPicture) {
    Object& self = object();
    Object& slot = *hand[index];
    self.setParent(&slot, true);
    self.setLocalPosition({0, 0, 0});
    if (heldPicture) {
        showHeldPicture(true);
    }
    self.get<host::Body>().type = Body::kKinematic;
    rb->constraints = Body::kFreezeAll;
    // The prop itself is already counted: 1 means the slot was empty before, 2 or more means it is
    // shared.
    return slot.childCount() == 1;
}

// Needs a child 0 with an image. Exactly one of the two pictures is on afterwards, so repeating
// the call on every drag move changes nothing.
void ItemInHand1::showHeldPicture(bool held) {
    Object& self = object();
    self.child(0).get<host::Image>().enabled = held;
    self.get<host::Image>().enabled = !held;
}

void ItemInHand1::paint(Object& picture) {
    picture.setAsLastSibling();
    ++count;
    // Count is raised first, so contact 1 reads entry 0 (40/255) and contact 7 reads entry 6
    // (fully opaque). From contact 8 on the picture still comes to the top but keeps its colour.
    // The lower bound keeps a count that starts below zero from indexing before the table.
    if (count >= 1 && count <= kPaintSteps) {
        picture.get<host::Image>().color = {1, 1, 1, kPaintAlpha[count - 1]};
    }
}

// The rock becomes the parent first, since the offset is in its local units. The first stage runs
// 2 seconds after the contact, the others at about 4 and 6 seconds.
void ItemInHand1::hammer(Object& rock, const char* firstStage) {
    Object& self = object();
    self.setParent(&rock, true);
    self.setLocalPosition({kHammerX, kHammerY, 0});
    self.get<host::Animator>().enabled = true;
    rb->constraints = Body::kFreezeAll;
    invoke(firstStage, kRockStep);
}

// Stage 0 swaps the rock's own picture for child 0; stage 1 switches child 0 off and child 1 on,
// and stage 2 does the same with children 1 and 2. The rock therefore needs three children with
// images.
void ItemInHand1::rockStage(Object& rock, int stage, const host::ParticlesRef& effect, const char* next) {
    if (stage == 0) {
        rock.child(0).get<host::Image>().enabled = true;
        rock.get<host::Image>().enabled = false;
    } else {
        rock.child(stage - 1).get<host::Image>().enabled = false;
        rock.child(stage).get<host::Image>().enabled = true;
    }
    // While a next stage is named, the hammer keeps animating; a null NEXT marks the last stage
    // and falls through to the effect.
    if (next != nullptr) {
        invoke(next, kRockStep);
        return;
    }
    effect->play();
    object().get<host::Animator>().enabled = false;
}

// Each of these six methods fixes the rock, the stage and the successor's name. The names are
// plain strings, so renaming a method means changing its registration and the call that schedules
// it.
void ItemInHand1::Rock1GEtTrue() {
    rockStage(*painting1, 0, particle, "Rock1GEtTrue1");
}
void ItemInHand1::Rock1GEtTrue1() {
    rockStage(*painting1, 1, particle, "Rock1GEtTrue2");
}
void ItemInHand1::Rock1GEtTrue2() {
    rockStage(*painting1, 2, particle, nullptr);
}
void ItemInHand1::Rock2GEtTrue() {
    rockStage(*painting2, 0, particle1, "Rock2GEtTrue1");
}
void ItemInHand1::Rock2GEtTrue1() {
    rockStage(*painting2, 1, particle1, "Rock2GEtTrue2");
}
void ItemInHand1::Rock2GEtTrue2() {
    rockStage(*painting2, 2, particle1, nullptr);
}

PLAYTOWN_CLASS(ItemInHand1) {
    PLAYTOWN_FIELD(hand);
    PLAYTOWN_FIELD(parent);
    PLAYTOWN_FIELD(parent1);
    PLAYTOWN_FIELD(fish);
    PLAYTOWN_FIELD(painting1);
    PLAYTOWN_FIELD(painting2);
    PLAYTOWN_FIELD(painting3);
    PLAYTOWN_FIELD(rb);
    PLAYTOWN_FIELD(sound);
    PLAYTOWN_FIELD(spray);
    PLAYTOWN_FIELD(take);
    PLAYTOWN_FIELD(count);
    PLAYTOWN_FIELD(particle);
    PLAYTOWN_FIELD(particle1);
    PLAYTOWN_METHOD(Rock1GEtTrue);
    PLAYTOWN_METHOD(Rock1GEtTrue1);
    PLAYTOWN_METHOD(Rock1GEtTrue2);
    PLAYTOWN_METHOD(Rock2GEtTrue);
    PLAYTOWN_METHOD(Rock2GEtTrue1);
    PLAYTOWN_METHOD(Rock2GEtTrue2);
    c.draggable();
}

} // namespace props

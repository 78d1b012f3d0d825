#pragma once

// A loose prop of the rooms that the child picks up and lets fall: an ordinary prop (tag
// "Player") or the "book" or "skating" prop that snaps into a hand slot, the "fish" and the
// "pizza" that go onto their stand or frame, the spray cans "spray1" .. "spray3" that colour a
// picture while rubbed over a "paint" object, the "teapot" that tilts and pours while carried,
// and the "hammer" that, dropped on "rock" or "rock1", steps that rock through three pictures.
// One class serves them all: the prop's own name and tag decide which rules apply.
//
// A carried prop follows the pointer on the drag layer `parent1` with its collider off (the
// spray cans keep theirs, so they paint while carried); released, it joins the layer `parent`
// and falls under gravity, and what it lands on decides what happens. A hand slot takes one
// prop at a time: the rule that fills it switches the slot's collider off, and the next drag
// move of any prop switches it on again once the slot is empty.

#include "host/Registry.h"

#include <cstdint>

namespace props {

class ItemInHand1 : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<ItemInHand1>& c);
    /// Slots every drag move frees when empty; the book's further slots follow where the
    /// instance's array has them.
    static constexpr int kPassSlots = 28;
    static constexpr int kBookSlots = 32;
    /// Slot names: "handcol1" .. "handcol28" for props tagged "Player", up to "handcol32" for
    /// the book, "skate1" .. "skate18" for the skating prop.
    static constexpr int kHandSlots = 28;
    static constexpr int kSkateSlots = 18;
    /// Tilt of the carried teapot, degrees.
    static constexpr double kTeapotTilt = 40;
    /// Where the hammer sits on a rock it hit, in the rock's local units.
    static constexpr double kHammerX = -16;
    static constexpr double kHammerY = 52;
    /// Seconds between the stages of a rock.
    static constexpr double kRockStep = 2;

    /// The hand slots; slot i is the object named "handcol<i+1>" (or "skate<i+1>" on the
    /// skating prop). At least 28 members, 32 on the book.
    host::RefList hand;
    /// The layer a released prop joins.
    host::Ref parent;
    /// The drag layer a carried prop joins.
    host::Ref parent1;
    /// The placed picture the fish or the pizza turns into.
    host::Ref fish;
    /// Spray cans: the picture each colours. Hammer: the two rocks, whose children 0, 1, 2 carry
    /// the stage pictures. Pizza: `painting1` and `painting2` are tested for being shown and
    /// `painting3`'s animation starts when both are.
    host::Ref painting1;
    host::Ref painting2;
    host::Ref painting3;
    /// The prop's own body: every constraint change goes here.
    host::BodyRef rb;
    /// Played when a prop tagged "Player" goes into a hand slot.
    host::AudioRef sound;
    /// The spray can's sound, from drag begin to drag end.
    host::AudioRef spray;
    /// Played when the book goes into an empty hand slot.
    host::AudioRef take;
    /// The spray can's paint contacts so far; it only grows.
    std::int32_t count = 0;
    /// Spray: the spray; teapot: the pouring; hammer: the effect of the first rock's last stage.
    host::ParticlesRef particle;
    /// Hammer: the effect of the second rock's last stage.
    host::ParticlesRef particle1;

    // Reached by name: the stages of the two rocks, each scheduling the next one.
    void Rock1GEtTrue();
    void Rock1GEtTrue1();
    void Rock1GEtTrue2();
    void Rock2GEtTrue();
    void Rock2GEtTrue1();
    void Rock2GEtTrue2();

private:
    /// A spray can starts its sound.
    void onBeginDrag() override;
    /// Follows the pointer on the drag layer without collider, and frees every empty slot.
    void onDrag() override;
    /// Joins the layer `parent` with collider and gravity, so it falls onto what lies below.
    void onEndDrag() override;
    /// What the prop landed on (or what the carried spray can touched): every matching rule.
    void onCollisionEnter(host::Object& other) override;

    /// Puts the prop into slot INDEX, held still at its origin, showing its held picture when
    /// HELDPICTURE; true when it is now the slot's only occupant.
    bool holdIn(int index, bool heldPicture);
    /// Shows the prop's "held" picture (its child 0) in place of its own.
    void showHeldPicture(bool held);
    /// Draws PICTURE on top and fades it in by one more step.
    void paint(host::Object& picture);
    /// The hammer settles on ROCK and starts its stages.
    void hammer(host::Object& rock, const char* firstStage);
    /// Stage STAGE (0, 1, 2) of ROCK: its picture moves on to child STAGE; the last stage plays
    /// EFFECT and stops the hammer.
    void rockStage(host::Object& rock, int stage, const host::ParticlesRef& effect, const char* next);
};

} // namespace props

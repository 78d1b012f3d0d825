#pragma once

// A draggable person of a location scene: a boy, girl or baby that the child picks up and drops
// onto the places of the scene (chairs, beds, the jumper, the racket game, the scanner, the
// weight machine, skis, skates and the two lift chairs).
//
// While dragged, the character follows the pointer inside fixed world bounds, leaves whatever
// held it, stands up, is drawn on top and closes an open list of the character-group menu; every
// drag move also frees each place of the scene that is empty by now and undoes its "occupied"
// show (seat release). When the drag ends the character is solid again and falls under gravity.
//
// A place is occupied exactly when it has a child: a seated character is made the place's child.
// `machine` carries 4 children of its own, so it is empty at 4 and occupied at 5. A free place
// has its box collider on, so a falling character can land on it; an occupied one has it off.

#include "host/Registry.h"

#include <cstdint>

namespace characters {

class Character : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<Character>& c);
    // Drag-follow bounds of the character's world position, in world units.
    static constexpr double kMinX = -9;
    static constexpr double kMaxX = 9;
    static constexpr double kMinY = -3.6;
    static constexpr double kMaxY = 2;
    /// Local scale of a character while it is carried on the free layer.
    static constexpr double kDraggedScale = 0.8;
    /// Own children of the weight machine: it is empty with this many.
    static constexpr int kMachineOwnChildren = 4;
    /// How long the rides last before their return action runs, in seconds.
    static constexpr double kSki1Ride = 10.5;
    static constexpr double kSki2Ride = 9.5;
    static constexpr double kSlideRide = 5;
    static constexpr double kSlide1Ride = 3;

    /// The character's own physics body; the drag and the placement rules set its constraints.
    host::BodyRef rb;
    /// The free layer: a dragged character, or one that comes back from a ride, becomes its child.
    host::Ref Parent;
    /// Seated pose picture: hidden on every drag move, shown when seated on a chair.
    host::Ref sitting;
    /// Standing pose picture: shown on every drag move, hidden when seated or laid down.
    host::Ref stand;
    /// The panel that the "Button" press toggles; hidden on every drag move.
    host::Ref grid;
    // The four lists of the group menu (boys, girls, baby boys, baby girls), with animators:
    // "grid1" opens a list, "grid2" closes it.
    host::Ref boygrid;
    host::Ref girlgrid;
    host::Ref baby1grid;
    host::Ref baby2grid;
    /// Toggled by the "main" press ("main1", "main2").
    host::Ref main;
    /// The menu's back button; shown while a list is open.
    host::Ref back;
    /// The menu background: "bg1" when a list opens, "bg2" when it closes.
    host::Ref bg;
    // The two bed places and the blankets shown while each is occupied.
    host::Ref bedch1;
    host::Ref bedch2;
    host::Ref blanket1;
    host::Ref blanket2;
    host::Ref parent1;
    /// The slide; its collider is off while a character slides.
    host::Ref slide1;
    /// The sliding picture shown while a character slides.
    host::Ref slide1ch;
    /// The jumper picture: "jumper" when occupied, "jumper1" when empty.
    host::Ref jumper;
    /// The jumper place.
    host::Ref jumperch;
    // The racket game: `racket` shows when a side fills and hides when either side empties,
    // `mainball` shows while both sides are occupied, `Item` / `Item1` while `Side1` / `Side2` is.
    host::Ref racket;
    host::Ref mainball;
    host::Ref Item;
    host::Ref Item1;
    host::Ref Side1;
    host::Ref Side2;
    /// Shown while a character rides the skis.
    host::Ref skate1;
    // Open-list markers of the boys, girls, baby boy and baby girl lists.
    host::Ref item1;
    host::Ref item2;
    host::Ref item3;
    host::Ref item4;
    // The four group buttons; their UI buttons are off while another group's list is open.
    host::Ref icon1;
    host::Ref icon2;
    host::Ref icon3;
    host::Ref icon4;
    /// Shown while a character rides the skis.
    host::Ref skate2;
    // The two ski places.
    host::Ref ski1;
    host::Ref ski2;
    /// Shown while the scanner place is occupied.
    host::Ref skulture;
    /// The scanner place.
    host::Ref scaner;
    /// A skating place whose collider comes back through a timed action.
    host::Ref skate;
    // The two skate places.
    host::Ref skate3;
    host::Ref skate4;
    /// A place whose collider seat release switches on again when it is empty.
    host::Ref liftch;
    host::Ref lift;
    /// Shown while the weight machine is occupied.
    host::Ref weight;
    /// The weight machine place (4 children of its own).
    host::Ref machine;
    // Shown while `chair` member 7, 8, 9, 10 is occupied.
    host::Ref huff1;
    host::Ref huff2;
    host::Ref huff3;
    host::Ref huff4;
    host::Ref close;
    host::Ref open;
    /// Press counter of `grid`.
    std::int32_t count = 0;
    // Press counters of the boys, girls, baby boy and baby girl lists.
    std::int32_t count1 = 0;
    std::int32_t count2 = 0;
    std::int32_t count3 = 0;
    std::int32_t count4 = 0;
    /// Press counter of `main`.
    std::int32_t count5 = 0;
    std::int32_t count6 = 0;
    /// Chairs (members 0 to 11) and the two lift chairs (18 and 19); needs at least 20 members.
    host::RefList chair;
    /// Members 0 to 13 hide while both sides of the racket game are occupied.
    host::RefList rackets;
    /// Played when `chair` member 3 becomes occupied.
    host::AudioRef sound;

    // Reached by name: menu buttons bind OnbtnClick; the placement rules, animation events and
    // controls of the scene call the rest.

    /// The character-group menu: acts on the name of the selected object ("Button", "boys",
    /// "girls", "baby boy", "baby girl", "main", "back").
    void OnbtnClick();
    /// Return actions: back on the free layer at a fixed spot, draggable again, the ride's place
    /// free and its ride objects hidden. The character stays frozen and without collider there.
    void SkiGetTrue();
    void Ski1GetTrue();
    void SkatingGetTrue();
    void SkatingGetTrue1();
    void SkatingGetTrue2();
    /// The end of a slide: the character shows again at the slide's end and falls from there.
    void Slide1GetFalse();
    /// Scene changes that leave the name slots alone: to "Ski" and to "Selection".
    void SceneGetChange();
    void SceneGetChange1();

private:
    /// Does nothing: the character only reacts to moves and the end of the drag.
    void onBeginDrag() override {}
    /// Follows the pointer, leaves its place, closes an open list and frees every empty place.
    void onDrag() override;
    /// Makes the character solid under gravity, drawn behind its siblings.
    void onEndDrag() override;
    /// Where it landed: every placement rule whose names match, in order, then the contact
    /// ignoring and layer rules.
    void onCollisionEnter(host::Object& other) override;

    /// Closes the group menu when one of its list markers is shown.
    void closeMenu();
    /// Sets the list counters of the scripts that the group buttons call to 0, so that one press
    /// opens a list again after a drag closed it.
    void resetMenuCounters();
    /// Switches on the collider of every empty place and undoes its occupied show.
    void releaseSeats();
};

} // namespace characters

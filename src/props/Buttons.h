#pragma once

// The press buttons of the rooms. One handler, `OnBtnClick`, serves them all: it reads the name
// of the object the press selected and runs every row of the press table whose name matches,
// each on the few wired objects of this instance. So the same row drives different scenery
// depending on what the scene wired: "open" and "close" pairs that swap two objects, a lift
// whose animation plays before the game moves on, a fire button that fries the fish lying in a
// pan, machines and toys that run an animation, sound or effect while switched on, a penguin of
// four states, a rod and a printer that bring out one more object per press, a camera flash, a
// plane that is away for 9 seconds and a popcorn machine whose first six presses each end by
// showing one more object.
//
// The counters belong to the instance, so buttons whose presses reach the same instance share
// them. Several rows finish later through timed calls; two of them load another location.

#include "host/Registry.h"

#include <cstdint>

namespace props {

class Buttons : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<Buttons>& c);
    /// Seconds from a lift press to the scene change.
    static constexpr double kLiftRide = 5;
    /// Seconds a fish fries in the pan, and a cylinder runs its fish's animation.
    static constexpr double kFrying = 14;
    static constexpr double kCylinder = 8;
    /// Seconds the rod's button stays off after each press.
    static constexpr double kRodPause = 4;
    /// Seconds the camera shows its object.
    static constexpr double kFlash = 0.2;
    /// Seconds the plane is away.
    static constexpr double kFlight = 9;
    /// Seconds a popcorn step lasts.
    static constexpr double kPopcornStep = 2;
    /// Members of `fish` that reveal steps bring out, and popcorn steps of `boyhair`.
    static constexpr int kReveals = 10;
    static constexpr int kPopcornSteps = 6;

    /// Press counter of the two-press toggles, the penguin cycle, the rod and the popcorn machine.
    std::int32_t count = 0;
    /// Reveal counter of the rod and the printer.
    std::int32_t count1 = 0;
    /// The main target of most rows: shown and hidden, its animation played or switched, its
    /// picture and button switched.
    host::Ref close;
    /// The second target, often the counterpart of `close`.
    host::Ref open;
    /// A third target.
    host::Ref open1;
    /// The lift's animated object; the pan that may hold a fish; an object the "done" press and
    /// the penguin show.
    host::Ref item;
    /// Shown by "pre"; the new parent of `open` after the rod's first press.
    host::Ref pre;
    /// Two buttons that "button3" and "button4" swap; `btn1`'s button is off during each popcorn
    /// step.
    host::Ref btn1;
    host::Ref btn2;
    /// Shown during each popcorn step.
    host::Ref van;
    /// Brought out one per reveal step (at least 10 members).
    host::RefList fish;
    /// Brought out one per popcorn step (at least 6 members).
    host::RefList boyhair;
    /// The button's sound.
    host::AudioRef click;
    /// The effect of "coffee machine", "radio", "sound" and "octopus".
    host::ParticlesRef particle;

    /// Bound to button presses: every row of the press table whose name is the selected object's.
    void OnBtnClick();

    // Reached by name: the timed ends of the rows.
    /// Loads "Selection 1" / "Ski" (the lifts).
    void SceneGetChange();
    void SceneGetChange1();
    /// The fish in the pan is done: draggable and edible again, the fire out.
    void FishGetTrue();
    /// The cylinder has run: its button back, `close` hidden.
    void FishGetTrue1();
    /// The rod's first pull is over: its button back, `open` moved onto `pre`.
    void BoxGetTransfer();
    /// A later pull of the rod is over: its button back.
    void FishGetTransfer();
    /// The camera flash is over.
    void GETGDgt();
    /// The plane is back.
    void PLaneGetTrue();
    /// Switches on `close`'s button; nothing in the game schedules it.
    void BtnGEtTRue1();
    /// The end of popcorn step STEP (0 .. 5), reached by the names `BtnGEtTRue2` .. `BtnGEtTRue7`:
    /// the machine is idle again and `boyhair`[STEP] is shown.
    void popcornStepDone(int step);

private:
    /// One row of the press table: the selected name it answers and what it does.
    struct Row {
        const char* name;
        void (*effect)(Buttons&);
    };
    static const Row kRows[];

    /// Plays STATE on `close`'s animation, then the button's sound.
    void state(const char* name);
    /// A two-press toggle on `count`: ON at the first press, OFF (and back to 0) at the second.
    template <class On, class Off> void toggle(On on, Off off);
    /// A toggle switching `close`'s animation on and off; the off press turns UPRIGHT back to
    /// rotation 0 first, where a row names one.
    void animToggle(host::Ref Buttons::*upright);
    /// A toggle starting and stopping `particle` and the sound.
    void effectToggle();
    /// Brings out the next member of `fish`, up to the tenth.
    void reveal();
    /// Starts the fish in the pan frying (the "fireclose" row), when the pan holds one fish.
    void fryFish();
    void penguin();
    void rod();
    void popcorn();

    /// What went on the fire: the frying end finds it also when a child's hand took it out of the
    /// pan meanwhile (a hand reaches a frying prop through its first contacts).
    std::weak_ptr<host::Object> frying_;
};

} // namespace props

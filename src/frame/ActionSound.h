#pragma once

// The soft, short sounds of a child's actions, played through the sound manager's source (kept
// across scene loads, so a sound started as the scene changes plays to its end):
//
// - on a character or prop: picked up (drag begin), let go (drag end) and, for a character,
//   landed on a seat, a bed or a ride (a first contact after which it is the touched place's
//   child, as the placement rules leave a seated character);
// - on a list of the group menu: opened and closed, from the list's own "grid1" and "grid2"
//   animation events (`ListOpened`, `ListClosed`);
// - on a location button: a place chosen (`Chosen`, a second binding of the button);
// - on any other button whose own work makes no sound: pressed (`Pressed`, a binding after its
//   own), so that every press of a child answers.
//
// It never changes what the other scripts of its object do. A drag that no other drag
// behaviour of the object takes (a skier's switched-off character) makes no sound. An empty clip
// plays nothing; without a sound manager in the run nothing plays.

#include "host/Registry.h"

namespace frame {

class ActionSound : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<ActionSound>& c);
    host::Clip pickUp;
    host::Clip letGo;
    host::Clip land;
    host::Clip opened;
    host::Clip closed;
    host::Clip chosen;
    host::Clip pressed;
    /// Loudness of these sounds, as a share of the sound manager's source (0-1).
    double volume = 0.6;

    void ListOpened() { play(opened); }
    void ListClosed() { play(closed); }
    void Chosen() { play(chosen); }
    void Pressed() { play(pressed); }

private:
    void onBeginDrag() override;
    void onEndDrag() override;
    void onCollisionEnter(host::Object& other) override;

    /// Another drag behaviour of the object is on: the drag moves something.
    bool dragTaken() const;
    void play(const host::Clip& clip);
};

} // namespace frame

#pragma once

// The skate park's two boards, tagged "board1" and "board2". A board carried by the pointer is
// frozen and touches nothing; dropped onto one of the three steps, it plays its ride for that step
// and, when the ride is over, comes to rest at that step's spot, upright, its animation off. Boards
// pass through characters. Placed on an object named "ball", the same script sounds the ball on
// each new contact with "col".
//
// The ends of the rides are timed-call targets reached only by name, `skate1GetTrue1` ..
// `skate2GetTrue3`, one per row of the rest table in SkateBoard.cpp.

#include "host/Registry.h"

namespace props {

class SkateBoard : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<SkateBoard>& c);

    /// The animated part of board 1.
    host::Ref board1;
    /// The animated part of board 2.
    host::Ref board2;
    /// What of board 1 is put in place after a ride.
    host::Ref skate1;
    /// What of board 2 is put in place after a ride.
    host::Ref skate2;
    /// The ball's sound.
    host::AudioRef ball;
    /// The body frozen while the board is carried.
    host::BodyRef rb;

private:
    void onBeginDrag() override {}
    /// Follows the pointer with no bounds, touching nothing, weightless and frozen.
    void onDrag() override;
    /// Solid again under gravity, rotation still frozen, so the board falls.
    void onEndDrag() override;
    /// Starts the ride of the step touched, sounds the ball on "col", ignores characters.
    void onCollisionEnter(host::Object& other) override;
};

} // namespace props

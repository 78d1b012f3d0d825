#pragma once

// The five basketballs. A press on a ball's button plays that ball's throw animation with a sound
// and takes its collider away; 1.2 seconds later the ball is back to normal, the run's score goes
// up by one and a second sound plays. Presses that come quickly each schedule their own return, so
// every press scores once.
//
// The returns are timed-call targets reached only by name, `Ball1GetAnimatorFalse` ..
// `Ball5GetAnimatorFalse`, one per row of the ball table in BasketBall.cpp.

#include "host/Registry.h"

namespace props {

class BasketBall : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<BasketBall>& c);
    /// Seconds from a press to the ball's return and its point.
    static constexpr double kReturnDelay = 1.2;
    /// Balls the buttons address.
    static constexpr int kBalls = 5;

    /// The balls "ball1" .. "ball5", each with an animator and a circle collider.
    host::RefList ball;
    /// Plays `sound1fx`.
    host::AudioRef sound1;
    /// Plays `sound2fx`.
    host::AudioRef sound2;
    /// The sound of a point.
    host::Clip sound1fx;
    /// The sound of a throw.
    host::Clip sound2fx;

    /// Press handler of the ball buttons: throws the ball named like the selected object.
    /// With no object selected it faults before anything happens.
    void OnBtnCLick();
};

} // namespace props

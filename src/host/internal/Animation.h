#pragma once

// An animator's state played forward: its keys sampled onto the object, its events sent.

#include "host/internal/Private.h"

namespace host {

class Object;
struct Animator;

/// Moves AN's current state of O on by DT seconds: position, rotation, scale and alpha from the
/// keys around the new time (held before the first and after the last), then the events whose
/// time the state passed, each cycle of a looping state (a few cycles a frame at most).
void animate(Object& o, Animator& an, double dt);

} // namespace host

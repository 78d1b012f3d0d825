#pragma once

// The place check: nobody is ever stuck. For every place of a scene (every collider that a
// dragged thing's script is wired to: seats, beds, rides, lift chairs, machines, hand slots,
// stands) it drops a thing wired to it there (a character for the characters' places, a prop for
// the props' slots), lets the scene settle, then presses at several points of what sits there, at
// screen points and through the finger's own hit test, and drags it away again; a kid seated there
// has a prop put in its hand and pressed the same way first. Then it lets each dragged thing go
// over a grid of the lower half of the view, where the ground is drawn, from edge to edge: it must
// come to rest in view and come up again at a press on its picture. Every fault is one line:
//   SCENE: PLACE: WHAT cannot be picked up again (pressed at X,Y: OBJECT took it)
//   SCENE: PLACE: WHAT does not come to rest on screen (it is at X,Y)
//   SCENE: WHAT let go at X,Y does not come to rest on screen (it is at X,Y)
//   SCENE: let go at X,Y: WHAT cannot be picked up again (pressed at X,Y: OBJECT took it)

#include "host/internal/Engine.h"

#include <string>
#include <vector>

namespace app {

/// Plays the place check in ENGINE on its scene NAME (loaded here); the fault lines, none when every
/// place gives back what sits on it.
std::vector<std::string> placeFaults(host::Engine& engine, const std::string& name);

} // namespace app

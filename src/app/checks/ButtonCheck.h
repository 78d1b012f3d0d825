#pragma once

// The silent-button check: every button a child can press answers with a sound. For every button
// of a scene that calls something, in the scene as it loads, it shows the button (the panel or
// list it lies in is opened as a press would open it), presses it through the finger's hit test at
// the middle of its picture and listens for a short while: a sound of any source, or a one-shot
// of the sound manager, is an answer. One line a silent button:
//   SCENE: PATH: makes no sound when pressed

#include "host/internal/Engine.h"

#include <string>
#include <vector>

namespace app {

/// The silent buttons of scene NAME, loaded afresh in ENGINE for each button.
std::vector<std::string> silentButtons(host::Engine& engine, const std::string& name);

} // namespace app

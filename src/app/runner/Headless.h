#pragma once

#include "app/Options.h"

#include <iosfwd>

namespace app {

/// `playtown --headless --script FILE`: the game without window or sound, in simulated time; with
/// `--monkey EVENTS`, the random-input soak (`Monkey.h`).
int runHeadless(const Options& options, std::ostream& out, std::ostream& err);

} // namespace app

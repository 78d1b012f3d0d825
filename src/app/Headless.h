#pragma once

#include "app/Options.h"

#include <iosfwd>

namespace app {

/// `playtown --headless --script FILE`: the game without window or sound, in simulated time.
int runHeadless(const Options& options, std::ostream& out, std::ostream& err);

/// `playtown --check-scenes`: loads every scene file and reports bad files and missing assets.
int checkScenes(const Options& options, std::ostream& out, std::ostream& err);

} // namespace app

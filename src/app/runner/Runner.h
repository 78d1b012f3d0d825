#pragma once

// The scenario runner: one command a line (design of the game, section 7), run against an
// engine in simulated time. Used by `--headless --script` and, with a drawing hook after every
// frame, by the window front end's `--script ... --screenshot`.

#include "host/internal/Engine.h"

#include <functional>
#include <iosfwd>
#include <limits>
#include <string>

namespace app {

class Runner {
public:
    Runner(host::Engine& engine, std::ostream& out, std::ostream& err);
    /// Runs every line of SCRIPT (FILE names it in messages). Returns the exit status: 0 when
    /// it ran to its end, 2 at a bad line (after writing `FILE:LINE: message` to err).
    int run(std::istream& script, const std::string& file);
    /// Called after every frame that `step` runs (the front end draws there).
    std::function<void()> onFrame;
    /// The longest `step` allowed; a longer one is a bad line (the fuzz targets keep runs short).
    double maxStepSeconds = std::numeric_limits<double>::infinity();

private:
    struct Impl;
    host::Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
};

} // namespace app

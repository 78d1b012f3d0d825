#pragma once

// What `print WHAT` shows, one answer for the scenario runner and the web page alike: an object by
// path, or one of the run's own states (`slots`, `score`, `ads`, `store`, `gate`).

#include "app/runner/Dump.h"

#include <string>
#include <string_view>

namespace app {

/// The state `print WHAT` names in ENGINE; `{"missing": WHAT}` for a path that resolves to nothing.
Json print(host::Engine& engine, std::string_view what);

/// How the runner's `print` is written: `print PATH|` and the words of the run's own states.
std::string printUsage();

/// J on one line. Whatever a scenario names goes in, also bytes that are not UTF-8 (replaced).
std::string jsonLine(const Json& j);

} // namespace app

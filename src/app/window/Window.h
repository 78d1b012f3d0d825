#pragma once

#include "app/Options.h"

namespace app {

/// The window front end: `playtown` with no arguments, and `--script FILE --screenshot OUT.png`.
/// Returns the process exit status.
int runWindow(const Options& options);

} // namespace app

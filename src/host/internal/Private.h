#pragma once

// The headers of host/internal/ are the engine's own workings: the engine, the loader, the
// advertising SDK's network, the settings store, physics and input. The host and the program
// (src/app) build with PLAYTOWN_HOST_INTERNALS; the scripts do not, so a script that reaches past
// the headers of src/host/ fails to compile here, and changing the engine rebuilds no script.
#ifndef PLAYTOWN_HOST_INTERNALS
#error                                                                                                       \
    "host/internal/ is private to the host and the program: a script includes only the headers of src/host/"
#endif

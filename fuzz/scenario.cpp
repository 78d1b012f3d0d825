// Any bytes as a scenario, run against the game's own scenes: it runs to its end, or stops at a bad
// line with `FILE:LINE: message`. A `step` is kept to a few seconds so that every input ends soon.

#include "app/Scripts.h"
#include "app/runner/Runner.h"
#include "host/Registry.h"
#include "host/internal/Engine.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

/// The game's script classes, registered once as the game does at start.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    app::registerGameScripts(host::Registry::instance());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    int status = 0;
    {
        host::Engine engine(
            host::EngineOptions(PLAYTOWN_SOURCE_DIR "/scenes", PLAYTOWN_SOURCE_DIR "/assets"));
        app::Runner runner(engine, out, err);
        runner.maxStepSeconds = 3;
        status = runner.run(script, "fuzz.txt");
    }
    const std::string message = err.str();
    const bool clean = status == 0 ? message.empty()
                                   : status == 2 && message.starts_with("fuzz.txt:") &&
                                         message.find('\n') == message.size() - 1;
    if (!clean) {
        std::fprintf(stderr, "status %d with: %s\n", status, message.c_str());
        std::abort();
    }
    return 0;
}

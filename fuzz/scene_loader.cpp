// Any bytes as a scene file: it loads, or the loader answers with one `FILE: PATH: message` line.
// Templates it names come from the game's own templates folder. A file that loads is started in
// an engine and runs one frame (physics, animation, timed calls), which must end soon and whole.
// Run it with `-dict=fuzz/scene_loader.dict`: the keys and edge numbers it mutates with.

#include "app/Scripts.h"
#include "host/Fault.h"
#include "host/Object.h"
#include "host/Registry.h"
#include "host/internal/Engine.h"
#include "host/internal/Loader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

/// The game's script classes, registered once as the game does at start.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    app::registerGameScripts(host::Registry::instance());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const host::Loader loader(PLAYTOWN_SOURCE_DIR "/scenes", PLAYTOWN_SOURCE_DIR "/assets");
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const host::SceneFile scene = loader.loadText(text, "fuzz.json");
        host::Engine engine(
            host::EngineOptions(PLAYTOWN_SOURCE_DIR "/scenes", PLAYTOWN_SOURCE_DIR "/assets"));
        engine.installScene(scene.name, scene.roots);
        engine.runFrame();
    } catch (const host::LoadError& e) {
        const std::string message = e.what();
        if (!message.starts_with("fuzz.json: ") || message.find('\n') != std::string::npos ||
            message.size() > 2000) {
            std::fprintf(stderr, "not one short line: %s\n", message.c_str());
            std::abort();
        }
    }
    return 0;
}

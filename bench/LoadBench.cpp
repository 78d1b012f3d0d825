// How long the game's own scenes take to build from their files (parse, templates, wiring), and
// how long a frame of the biggest location takes with its scripts and physics live.

#include "host/internal/Engine.h"

#include <benchmark/benchmark.h>

namespace {

host::EngineOptions gameScenes() {
    return {PLAYTOWN_SOURCE_DIR "/scenes", PLAYTOWN_SOURCE_DIR "/assets", {}};
}

void BM_LoadScene(benchmark::State& state, const char* scene) {
    host::Engine engine(gameScenes());
    for (auto _ : state) {
        auto built = engine.loader().load(scene);
        benchmark::DoNotOptimize(built.roots.data());
    }
}
BENCHMARK_CAPTURE(BM_LoadScene, Menu, "Menu");
BENCHMARK_CAPTURE(BM_LoadScene, Resort, "Selection 1");

void BM_ResortFrame(benchmark::State& state) {
    host::Engine engine(gameScenes());
    if (!engine.loadScene("Selection 1")) {
        state.SkipWithError("the resort scene did not load");
        return;
    }
    for (auto _ : state) {
        engine.runFrame();
    }
}
BENCHMARK(BM_ResortFrame);

} // namespace

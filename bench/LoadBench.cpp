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

/// A frame of a scene at rest as the window runs it: the engine's frame and the check of whether it
/// changed what is drawn (`Engine::watchScreen`), which a still window pays 60 times a second.
void BM_RestingFrame(benchmark::State& state, const char* scene) {
    host::Engine engine(gameScenes());
    if (!engine.loadScene(scene)) {
        state.SkipWithError("the scene did not load");
        return;
    }
    engine.watchScreen();
    for (int i = 0; i < 600; ++i) {
        engine.runFrame(); // settled: whatever falls or slides in has come to rest
    }
    const std::int64_t drawn = engine.framesDrawn();
    for (auto _ : state) {
        engine.runFrame();
    }
    state.counters["frames_drawn"] = static_cast<double>(engine.framesDrawn() - drawn);
}
BENCHMARK_CAPTURE(BM_RestingFrame, house, "house");
BENCHMARK_CAPTURE(BM_RestingFrame, Menu, "Menu");
BENCHMARK_CAPTURE(BM_RestingFrame, Resort, "Selection 1");

/// The check alone: what is on screen as one number, for the settled scene.
void BM_ScreenPrint(benchmark::State& state, const char* scene) {
    host::Engine engine(gameScenes());
    if (!engine.loadScene(scene)) {
        state.SkipWithError("the scene did not load");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.screenPrint().value);
    }
}
BENCHMARK_CAPTURE(BM_ScreenPrint, house, "house");
BENCHMARK_CAPTURE(BM_ScreenPrint, Resort, "Selection 1");

} // namespace

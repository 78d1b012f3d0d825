// The window front end on the offscreen video driver, over the game's own scenes: how long the
// window takes to show its first frame, and the longest frame around each scene switch (the
// frame that loads the scene, draws it, and the frames after it while its pictures come in).

#include "app/WindowFrontEnd.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

app::WindowSetup windowSetup() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    app::WindowSetup setup;
    setup.options.scenesDir = PLAYTOWN_SOURCE_DIR "/scenes";
    setup.options.assetsDir = PLAYTOWN_SOURCE_DIR "/assets";
    setup.scripted = true;
    setup.visible = false;
    setup.sound = false;
    return setup;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// From nothing to the first scene on screen: SDL, the window, the engine, the first scene loaded
/// and its first frame run and drawn.
void BM_WindowFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<app::WindowFrontEnd>(windowSetup());
        window->engine().loadScene(window->engine().loader().firstScene());
        window->frame();
        window->present();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The longest frame, in ms, from the one that switches to SCENE through the next 30 (a frame
/// here is what the window does in one: the engine's frame and drawing it), after the first
/// scene played as the window plays it until the pictures ahead were ready (`ahead_frames`
/// frames, the longest of them `ahead_longest_ms`); `pictures_made_after_switch` counts the
/// pictures the new scene still had to make.
void BM_SceneSwitch(benchmark::State& state, const char* scene) {
    double longest = 0;
    double first = 0;
    double aheadLongest = 0;
    int aheadFrames = 0;
    std::uint64_t madeAfter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<app::WindowFrontEnd>(windowSetup());
        host::Engine& engine = window->engine();
        engine.loadScene(engine.loader().firstScene());
        // The first scene plays as in the window: each frame shown, then a little of the
        // pictures ahead, for as long as they take (its loading panel stays up 5 s, 300 frames).
        int frames = 0;
        bool more = true;
        while (frames < 60 || (more && frames < 300)) {
            const auto start = std::chrono::steady_clock::now();
            window->frame();
            window->present();
            more = window->prepareAhead();
            if (frames > 0) { // the first frame draws the first scene itself
                aheadLongest = std::max(aheadLongest, secondsSince(start));
            }
            ++frames;
        }
        aheadFrames = std::max(aheadFrames, frames);
        const std::uint64_t madeBefore = window->renderer().picturesMade();
        state.ResumeTiming();
        engine.requestScene(scene);
        double worst = 0;
        for (int f = 0; f <= 30; ++f) {
            const auto start = std::chrono::steady_clock::now();
            window->frame();
            window->present();
            const double took = secondsSince(start);
            worst = std::max(worst, took);
            if (f == 0) {
                first = std::max(first, took);
            }
        }
        longest = std::max(longest, worst);
        state.PauseTiming();
        madeAfter = std::max(madeAfter, window->renderer().picturesMade() - madeBefore);
        if (engine.sceneName() != scene) {
            state.SkipWithError("the scene did not load");
        }
        window.reset();
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest * 1e3;
    state.counters["switch_frame_ms"] = first * 1e3;
    state.counters["pictures_made_after_switch"] = static_cast<double>(madeAfter);
    state.counters["ahead_frames"] = aheadFrames;
    state.counters["ahead_longest_ms"] = aheadLongest * 1e3;
}
BENCHMARK_CAPTURE(BM_SceneSwitch, Map, "Selection")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_SceneSwitch, Resort, "Selection 1")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_SceneSwitch, House, "house")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_SceneSwitch, Cafe, "Cafe")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_SceneSwitch, Camp, "Camp")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_SceneSwitch, PlayArea, "PlayArea")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_SceneSwitch, Sauna, "Sauna")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_SceneSwitch, Shop, "Shop")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_SceneSwitch, Skating, "Skating")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_SceneSwitch, Ski, "Ski")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_SceneSwitch, Cave, "cave")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_SceneSwitch, Hospital, "hospital")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_SceneSwitch, Iglo, "iglo")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

// The window front end on the offscreen video driver, over the game's own scenes: how long the
// window takes to show its first frame, and the longest frame around each scene switch (the
// frame that loads the scene, draws it, and the frames after it while its pictures come in).

#include "app/window/WindowFrontEnd.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

double median(std::vector<double> v) {
    if (v.empty()) {
        return 0;
    }
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

/// The longest frame, in ms, from the one that switches to SCENE through the next 30 (a frame
/// here is what the window does in one: the engine's frame and drawing it), after the first
/// scene played as the window plays it until the pictures ahead were ready. Each counter is the
/// median over the iterations: `longest_ms`; `switch_frame_ms`, the frame that loads the scene,
/// of which `switch_run_ms` is the engine's frame (the load) and the rest drawing;
/// `settled_ms`, the median frame 10 to 30 frames later, nearly all drawing (the offscreen
/// driver draws in software); `pictures_made_after_switch`, the pictures the new scene still
/// had to make; `ahead_frames` and `ahead_longest_ms`, the first scene's frames until the
/// pictures ahead were ready and the longest of them.
void BM_SceneSwitch(benchmark::State& state, const char* scene) {
    std::vector<double> longest;
    std::vector<double> first;
    std::vector<double> firstRun;
    std::vector<double> settled;
    std::vector<double> aheadLongest;
    std::vector<double> aheadFrames;
    std::vector<double> madeAfter;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<app::WindowFrontEnd>(windowSetup());
        host::Engine& engine = window->engine();
        engine.loadScene(engine.loader().firstScene());
        // The first scene plays as in the window: each frame shown, then a little of the
        // pictures ahead, for as long as they take (its loading panel stays up 5 s, 300 frames).
        int frames = 0;
        bool more = true;
        double aheadWorst = 0;
        while (frames < 60 || (more && frames < 300)) {
            const auto start = std::chrono::steady_clock::now();
            window->frame();
            window->present();
            more = window->prepareAhead();
            if (frames > 0) { // the first frame draws the first scene itself
                aheadWorst = std::max(aheadWorst, secondsSince(start));
            }
            ++frames;
        }
        aheadLongest.push_back(aheadWorst * 1e3);
        aheadFrames.push_back(frames);
        const std::uint64_t madeBefore = window->renderer().picturesMade();
        state.ResumeTiming();
        engine.requestScene(scene);
        double worst = 0;
        std::vector<double> after;
        for (int f = 0; f <= 30; ++f) {
            const auto start = std::chrono::steady_clock::now();
            window->frame();
            const double ran = secondsSince(start);
            window->present();
            const double took = secondsSince(start);
            worst = std::max(worst, took);
            if (f == 0) {
                first.push_back(took * 1e3);
                firstRun.push_back(ran * 1e3);
            } else if (f >= 10) {
                after.push_back(took * 1e3);
            }
        }
        longest.push_back(worst * 1e3);
        settled.push_back(median(after));
        state.PauseTiming();
        madeAfter.push_back(static_cast<double>(window->renderer().picturesMade() - madeBefore));
        if (engine.sceneName() != scene) {
            state.SkipWithError("the scene did not load");
        }
        window.reset();
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = median(longest);
    state.counters["switch_frame_ms"] = median(first);
    state.counters["switch_run_ms"] = median(firstRun);
    state.counters["settled_ms"] = median(settled);
    state.counters["pictures_made_after_switch"] = median(madeAfter);
    state.counters["ahead_frames"] = median(aheadFrames);
    state.counters["ahead_longest_ms"] = median(aheadLongest);
}
BENCHMARK_CAPTURE(BM_SceneSwitch, Map, "Selection")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneSwitch, Resort, "Selection 1")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneSwitch, House, "house")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneSwitch, Cafe, "Cafe")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneSwitch, Camp, "Camp")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneSwitch, PlayArea, "PlayArea")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneSwitch, Sauna, "Sauna")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneSwitch, Shop, "Shop")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneSwitch, Skating, "Skating")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneSwitch, Ski, "Ski")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneSwitch, Cave, "cave")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneSwitch, Hospital, "hospital")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SceneSwitch, Iglo, "iglo")->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

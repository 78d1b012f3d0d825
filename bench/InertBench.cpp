// What a frame costs when most of the scene stands still: N objects that carry only a picture,
// laid out flat under one canvas or in chains 32 deep, with nothing else in the scene. A frame
// should cost what moves, so these should cost next to nothing and the same either way.

#include "host/internal/Engine.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kChainDepth = 32;

/// A canvas holding N pictures: all its children (flat), or chains of 32, each the child of the
/// one before (nested).
std::shared_ptr<host::Object> pictures(int n, bool nested) {
    auto canvas = std::make_shared<host::Object>("Canvas");
    canvas->setLocalScale({1.0 / 135, 1.0 / 135, 1});
    host::Object* parent = canvas.get();
    for (int i = 0; i < n; ++i) {
        if (!nested || i % kChainDepth == 0) {
            parent = canvas.get();
        }
        auto o = std::make_shared<host::Object>("pic" + std::to_string(i));
        o->setLocalPosition(
            {static_cast<double>(i % 30) * 40 - 600, 300 - static_cast<double>(i / 30 % 20) * 40, 0});
        o->add<host::Image>().size = {30, 30};
        host::Object* made = o.get();
        parent->adoptChild(std::move(o));
        if (nested) {
            parent = made;
        }
    }
    return canvas;
}

void BM_InertPictures(benchmark::State& state) {
    host::Engine engine({});
    engine.installScene("inert", {pictures(static_cast<int>(state.range(0)), state.range(1) != 0)});
    for (auto _ : state) {
        engine.runFrame();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0)); // objects a second
}
BENCHMARK(BM_InertPictures)
    ->ArgsProduct({{1'000, 10'000, 100'000}, {0, 1}})
    ->ArgNames({"pictures", "nested"})
    ->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

/// 300 frames of the scene `big` that `peer.py` writes (N pictures and K falling boxes), read from
/// the folder PLAYTOWN_PEER_SCENES names: playtown's frames alone, to set beside the other
/// engine's own count of its 300 frames. Skipped without that folder.
void BM_PeerFrames(benchmark::State& state) {
    const char* dir = std::getenv("PLAYTOWN_PEER_SCENES");
    if (dir == nullptr) {
        state.SkipWithError("PLAYTOWN_PEER_SCENES names no folder of peer.py's scenes");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<host::Engine>(host::EngineOptions{dir});
        if (!engine->loadScene("big")) {
            state.SkipWithError("the scene big did not load");
            return;
        }
        state.ResumeTiming();
        for (int f = 0; f < 300; ++f) {
            engine->runFrame();
        }
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PeerFrames)->Unit(benchmark::kMillisecond);

} // namespace

// The host's own work under load: a character dragged through a furnished room (every drag move
// releases the empty seats), and the timer queue with many calls pending.

#include "host/Engine.h"
#include "host/Registry.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

class Alarm : public host::Behaviour {
public:
    std::int32_t rang = 0;
    void Ring() { ++rang; }
};

PLAYTOWN_LOCAL_CLASS(Alarm) {
    PLAYTOWN_FIELD(rang);
    PLAYTOWN_METHOD(Ring);
}

host::EngineOptions gameScenes() {
    return {PLAYTOWN_SOURCE_DIR "/scenes", PLAYTOWN_SOURCE_DIR "/assets", {}};
}

/// 1,000 drag moves of a kid across the house, each one a seat release over the room's places.
void BM_DragMoves(benchmark::State& state) {
    host::Engine engine(gameScenes());
    if (!engine.loadScene("house")) {
        state.SkipWithError("the house did not load");
        return;
    }
    host::Object* kid = engine.find("Boy1");
    if (kid == nullptr || !engine.input().beginDrag(1, *kid, {200, 400})) {
        state.SkipWithError("Boy1 cannot be dragged");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            engine.input().pointerMove(1, {200.0 + (i % 100) * 8, 300.0 + (i % 7) * 20});
        }
    }
    engine.input().pointerUp(1);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DragMoves)->Unit(benchmark::kMillisecond);

/// An alarm script on an object of its own in ENGINE's scene.
Alarm& placedAlarm(host::Engine& engine) {
    auto o = std::make_shared<host::Object>("clock");
    auto script = host::Registry::instance().find("Alarm")->create();
    auto& alarm = static_cast<Alarm&>(*script);
    o->attach(std::move(script));
    engine.addRoot(o);
    return alarm;
}

/// Seconds FRAMES frames of ENGINE take with nothing due: the floor under the timed calls.
double idleFrames(host::Engine& engine, int frames) {
    double best = 1e9;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < frames; ++f) {
            engine.runFrame();
        }
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

/// CALLS timed calls scheduled at once, due evenly over the next FRAMES frames, then the frames
/// that run them. `net_us_per_call` is the cost of one call, scheduled and run, once the same
/// frames with nothing due are taken off.
void BM_TimerQueue(benchmark::State& state) {
    const auto calls = static_cast<int>(state.range(0));
    const auto frames = static_cast<int>(state.range(1));
    host::Engine engine({});
    Alarm& alarm = placedAlarm(engine);
    const double idle = idleFrames(engine, frames);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < calls; ++i) {
            alarm.invoke("Ring", (1 + i % frames) / 60.0);
        }
        for (int f = 0; f < frames; ++f) {
            engine.runFrame();
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (alarm.rang != state.iterations() * calls) {
        state.SkipWithError("not every call ran");
    }
    state.SetItemsProcessed(state.iterations() * calls);
    const double perIteration = total / static_cast<double>(state.iterations());
    state.counters["net_us_per_call"] = std::max(0.0, perIteration - idle) * 1e6 / calls;
}
BENCHMARK(BM_TimerQueue)
    ->ArgsProduct({{10, 1'000, 10'000}, {600, 3'600}})
    ->ArgNames({"calls", "frames"})
    ->Unit(benchmark::kMillisecond);

/// One frame with 10,000 calls pending that are not due yet: what waiting calls cost a frame.
void BM_FrameWithPendingTimers(benchmark::State& state) {
    host::Engine engine({});
    Alarm& alarm = placedAlarm(engine);
    for (int i = 0; i < 10'000; ++i) {
        alarm.invoke("Ring", 1e6 + i);
    }
    for (auto _ : state) {
        engine.runFrame();
    }
}
BENCHMARK(BM_FrameWithPendingTimers);

} // namespace

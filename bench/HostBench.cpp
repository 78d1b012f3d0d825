// The host's own work under load: a character dragged through a furnished room (every drag move
// releases the empty seats), and the timer queue with many calls pending.

#include "host/Registry.h"
#include "host/internal/Engine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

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

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The median seconds of one frame of ENGINE with nothing due, each frame timed on its own as
/// the frames with calls due are: the floor under the timed calls.
double idleFrame(host::Engine& engine) {
    std::vector<double> took(2'000);
    for (double& t : took) {
        const auto start = Clock::now();
        engine.runFrame();
        t = secondsSince(start);
    }
    std::nth_element(took.begin(), took.begin() + 1'000, took.end());
    return took[1'000];
}

/// CALLS timed calls scheduled at once, due evenly over the next FRAMES frames, then the frames
/// that run them. `net_us_per_call` is the cost of one call, scheduled and run: the scheduling,
/// plus each frame with a call due less an idle frame (a frame with nothing due costs the same
/// whether ten calls wait or ten thousand: `BM_FrameWithPendingTimers`).
void BM_TimerQueue(benchmark::State& state) {
    const auto calls = static_cast<int>(state.range(0));
    const auto frames = static_cast<int>(state.range(1));
    host::Engine engine({});
    Alarm& alarm = placedAlarm(engine);
    // Call i is due at frame 1 + i * frames / calls from now: every frame gets its share.
    std::vector<int> dueFrame(static_cast<std::size_t>(calls));
    std::vector<bool> anyDue(static_cast<std::size_t>(frames) + 1, false);
    for (int i = 0; i < calls; ++i) {
        dueFrame[static_cast<std::size_t>(i)] =
            1 + static_cast<int>(static_cast<std::int64_t>(i) * frames / calls);
        anyDue[static_cast<std::size_t>(dueFrame[static_cast<std::size_t>(i)])] = true;
    }
    const double idle = idleFrame(engine);
    std::vector<double> net;
    for (auto _ : state) {
        auto start = Clock::now();
        for (const int f : dueFrame) {
            alarm.invoke("Ring", f / 60.0);
        }
        double spent = secondsSince(start);
        for (int f = 1; f <= frames; ++f) {
            start = Clock::now();
            engine.runFrame();
            if (anyDue[static_cast<std::size_t>(f)]) {
                spent += secondsSince(start) - idle;
            }
        }
        net.push_back(spent);
    }
    if (alarm.rang != state.iterations() * calls) {
        state.SkipWithError("not every call ran");
    }
    state.SetItemsProcessed(state.iterations() * calls);
    std::nth_element(net.begin(), net.begin() + static_cast<std::ptrdiff_t>(net.size() / 2), net.end());
    state.counters["net_us_per_call"] = std::max(0.0, net[net.size() / 2]) * 1e6 / calls;
    state.counters["idle_frame_us"] = idle * 1e6;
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

// The host's own work under load: a character dragged through a furnished room (every drag move
// releases the empty seats), and the timer queue with many calls pending.

#include "host/Engine.h"
#include "host/Registry.h"

#include <benchmark/benchmark.h>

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

/// 10,000 timed calls pending, due over the next ten seconds: scheduling them all, then the
/// 600 frames that run them.
void BM_TimerQueue(benchmark::State& state) {
    host::Engine engine({});
    Alarm& alarm = placedAlarm(engine);
    for (auto _ : state) {
        for (int i = 0; i < 10'000; ++i) {
            alarm.invoke("Ring", 0.01 + (i % 600) / 60.0);
        }
        for (int f = 0; f < 600; ++f) {
            engine.runFrame();
        }
    }
    if (alarm.rang != state.iterations() * 10'000) {
        state.SkipWithError("not every call ran");
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_TimerQueue)->Unit(benchmark::kMillisecond);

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

// How long a frame of the engine takes: a scene of N falling, colliding bodies over a floor, and
// the same scene with every object carrying a script that updates each frame.

#include "app/Scripts.h"
#include "host/Engine.h"
#include "host/Registry.h"

#include <benchmark/benchmark.h>

namespace {

class Ticker : public host::Behaviour {
public:
    std::int32_t count = 0;

private:
    void update() override { ++count; }
};

PLAYTOWN_LOCAL_CLASS(Ticker) { PLAYTOWN_FIELD(count); }

std::vector<std::shared_ptr<host::Object>> scene(int bodies, bool scripts) {
    std::vector<std::shared_ptr<host::Object>> roots;
    auto floor = std::make_shared<host::Object>("floor");
    floor->setLocalPosition({0, -4, 0});
    floor->addBox().size = {40, 1};
    roots.push_back(floor);
    for (int i = 0; i < bodies; ++i) {
        auto o = std::make_shared<host::Object>("kid" + std::to_string(i));
        o->setLocalPosition({-8 + 16.0 * (i % 20) / 20, 1 + 0.6 * (i / 20), 0});
        o->addBox().size = {0.5, 0.5};
        o->addBody().constraints = host::Body::kFreezeRotation;
        if (scripts) {
            o->attach(host::Registry::instance().find("Ticker")->create());
        }
        roots.push_back(o);
    }
    return roots;
}

void BM_Frame(benchmark::State& state) {
    host::Engine engine({});
    engine.installScene("bench", scene(static_cast<int>(state.range(0)), state.range(1) != 0));
    for (auto _ : state) {
        engine.runFrame();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Frame)->ArgsProduct({{10, 100, 400}, {0, 1}})->ArgNames({"bodies", "scripts"});

} // namespace

// The game's script classes are registered once, as the game does at start.
int main(int argc, char** argv) {
    app::registerGameScripts(host::Registry::instance());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// How long a frame of the engine takes: a scene of N falling, colliding bodies over a floor, and
// the same scene with every object carrying a script that updates each frame; beside it the floor
// under the host, a bare Box2D world stepping the same bodies with the host's settings.

#include "app/Scripts.h"
#include "host/Registry.h"
#include "host/internal/Engine.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

namespace {

class Ticker : public host::Behaviour {
public:
    std::int32_t count = 0;

private:
    void update() override { ++count; }
};

PLAYTOWN_LOCAL_CLASS(Ticker) {
    PLAYTOWN_FIELD(count);
}

/// Where body I of the scene starts (world units): rows of twenty over the floor.
host::Vec3 kidPosition(int i) {
    return {-8 + 16.0 * (i % 20) / 20, 1 + 0.6 * (i / 20), 0};
}

std::vector<std::shared_ptr<host::Object>> scene(int bodies, bool scripts) {
    std::vector<std::shared_ptr<host::Object>> roots;
    auto floor = std::make_shared<host::Object>("floor");
    floor->setLocalPosition({0, -4, 0});
    floor->add<host::BoxCollider>().size = {40, 1};
    roots.push_back(floor);
    for (int i = 0; i < bodies; ++i) {
        auto o = std::make_shared<host::Object>("kid" + std::to_string(i));
        o->setLocalPosition(kidPosition(i));
        o->add<host::BoxCollider>().size = {0.5, 0.5};
        o->add<host::Body>().constraints = host::Body::kFreezeRotation;
        if (scripts) {
            o->attach(host::Registry::instance().find("Ticker")->create());
        }
        roots.push_back(o);
    }
    return roots;
}

/// Frames of one drop: the bodies fall onto the floor, pile up and come to rest within it. Each
/// iteration times a fresh drop, so the host and the bare world below are measured over the same
/// motion (a world left running would soon be asleep and cost next to nothing).
constexpr int kDropFrames = 120;

void BM_Frame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<host::Engine>(host::EngineOptions{});
        engine->installScene("bench", scene(static_cast<int>(state.range(0)), state.range(1) != 0));
        state.ResumeTiming();
        for (int f = 0; f < kDropFrames; ++f) {
            engine->runFrame();
        }
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kDropFrames);
}
BENCHMARK(BM_Frame)->ArgsProduct({{10, 100, 400}, {0, 1}})->ArgNames({"bodies", "scripts"});

/// A contact listener that does nothing: with one, Box2D reports every contact's impulses after each
/// step, work the host's world does too (it needs the contacts' beginnings).
struct Silent : b2ContactListener {};

/// The same bodies in a bare b2World, stepped as the host steps it (1/60 s, 8 velocity and 3
/// position iterations, density 1, friction 0.4): what a frame costs below the host.
void box2dFloor(benchmark::State& state, bool listened) {
    Silent silent;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2{0, -9.81F});
        if (listened) {
            world->SetContactListener(&silent);
        }
        b2BodyDef floorDef;
        floorDef.position = {0, -4};
        b2PolygonShape floorShape;
        floorShape.SetAsBox(20, 0.5F);
        world->CreateBody(&floorDef)->CreateFixture(&floorShape, 0);
        for (int i = 0; i < state.range(0); ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.fixedRotation = true;
            const host::Vec3 p = kidPosition(i);
            def.position = {static_cast<float>(p.x), static_cast<float>(p.y)};
            b2PolygonShape box;
            box.SetAsBox(0.25F, 0.25F);
            b2FixtureDef fixture;
            fixture.shape = &box;
            fixture.density = 1;
            fixture.friction = 0.4F;
            world->CreateBody(&def)->CreateFixture(&fixture);
        }
        state.ResumeTiming();
        for (int f = 0; f < kDropFrames; ++f) {
            world->Step(1.0F / 60, 8, 3);
        }
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kDropFrames);
}

void BM_Box2dFloor(benchmark::State& state) {
    box2dFloor(state, false);
}
BENCHMARK(BM_Box2dFloor)->Arg(10)->Arg(100)->Arg(400)->ArgNames({"bodies"});

/// The same with a contact listener that does nothing: what listening costs Box2D itself.
void BM_Box2dFloorListened(benchmark::State& state) {
    box2dFloor(state, true);
}
BENCHMARK(BM_Box2dFloorListened)->Arg(10)->Arg(100)->Arg(400)->ArgNames({"bodies"});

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

// How often random taps pass the parental gate: a child tapping at random, each tap anywhere on
// the 1280 x 720 view (or, harder on the gate, only on its panel), over many tries. A try opens the
// gate with a new question and taps on until it closes (a pass, a wrong answer or a shut); a lock
// is waited out in simulated time before the next try. Counters: `tries`, `passes`, `pass_rate`,
// `taps_per_try`, and `lock_hours_per_pass` (the locks a pass costs, as the lock grows).
// Run alone with `--benchmark_filter=BM_GateRandomTaps`.

#include "host/internal/ParentalGate.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

namespace {

void BM_GateRandomTaps(benchmark::State& state) {
    const bool panelOnly = state.range(0) != 0;
    const auto tries = static_cast<std::int64_t>(state.range(1));
    std::int64_t passes = 0;
    std::int64_t taps = 0;
    double lockSeconds = 0;
    for (auto _ : state) {
        std::int64_t now = 0;
        host::ParentalGate gate(&now, 1);
        std::mt19937_64 random(2);
        const host::ParentalGate::Panel p = host::ParentalGate::panel();
        std::uniform_real_distribution<double> x(panelOnly ? p.x : 0, panelOnly ? p.x + p.w : 1280);
        std::uniform_real_distribution<double> y(panelOnly ? p.y : 0, panelOnly ? p.y + p.h : 720);
        for (std::int64_t t = 0; t < tries; ++t) {
            bool passed = false;
            gate.ask([&passed] { passed = true; });
            while (gate.showing()) {
                gate.press({x(random), y(random)});
                ++taps;
            }
            passes += passed ? 1 : 0;
            lockSeconds += gate.lockedFor();
            now += static_cast<std::int64_t>(gate.lockedFor() * 1e6) + 1;
        }
    }
    const auto all = static_cast<double>(tries) * static_cast<double>(state.iterations());
    state.counters["tries"] = all;
    state.counters["passes"] = static_cast<double>(passes);
    state.counters["pass_rate"] = static_cast<double>(passes) / all;
    state.counters["taps_per_try"] = static_cast<double>(taps) / all;
    state.counters["lock_hours_per_pass"] =
        passes > 0 ? lockSeconds / 3600 / static_cast<double>(passes) : lockSeconds / 3600;
}
BENCHMARK(BM_GateRandomTaps)
    ->ArgNames({"panel_only", "tries"})
    ->Args({0, 10'000'000})
    ->Args({1, 1'000'000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

#pragma once

// The engine's time is exact integer microseconds: frame k happens at k / 60 s, and the parts that
// read the clock (the advertising SDK, the parental gate, the headless platform) count in the same
// unit.

#include "host/internal/Private.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace host {

inline constexpr std::int64_t kMicrosPerSecond = 1'000'000;

/// SECONDS of simulated time in microseconds. Past a thousand years is "never"; nothing (NaN) is
/// not a time at all. Either way the integer time stays far from overflowing.
inline std::int64_t toMicros(double seconds) {
    constexpr double kLongest = 1000.0 * 365 * 24 * 3600;
    if (std::isnan(seconds)) {
        return 0;
    }
    return std::llround(std::clamp(seconds, -kLongest, kLongest) * kMicrosPerSecond);
}

} // namespace host

/*
 * Derives both clock readings from a set time of day plus the simulated microseconds elapsed since
 * it was set.
 */
#include "host/internal/HeadlessPlatform.h"

namespace host {

void HeadlessPlatform::setResolution(int w, int h, bool full) {
    width = w;
    height = h;
    fullScreen = full;
}

void HeadlessPlatform::setClock(TimeOfDay t) {
    clockSeconds_ = t.hour * 3600LL + t.minute * 60LL + t.second;
    clockSetAt_ = *now_;
}

std::int64_t HeadlessPlatform::secondsSinceEpoch() const {
    // Not wrapped at midnight, unlike localTime, so it runs on into the next day.
    return kDay + clockSeconds_ + (*now_ - clockSetAt_) / 1'000'000;
}

TimeOfDay HeadlessPlatform::localTime() const {
    const std::int64_t elapsed = (*now_ - clockSetAt_) / 1'000'000;
    // Wraps past midnight: 23:59:50 plus 20 s is 86410, giving 10, or 00:00:10; the added 86400
    // keeps a negative sum in range.
    const std::int64_t s = ((clockSeconds_ + elapsed) % 86400 + 86400) % 86400;
    return {static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60)};
}

} // namespace host

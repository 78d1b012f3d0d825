#pragma once

// The platform of the headless runner, and of tests.

#include "host/Platform.h"
#include "host/internal/Private.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {

/// The platform of the headless runner: it records what the game asked for, and the network and
/// the clock are what the scenario set. The clock runs on with simulated time.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(const std::int64_t* nowMicros) : now_(nowMicros) {}
    void setResolution(int width, int height, bool fullScreen) override;
    void openUrl(const std::string& url) override { opened.push_back(url); }
    [[nodiscard]] bool networkReachable() const override { return network; }
    [[nodiscard]] TimeOfDay localTime() const override;
    /// A day of its own (2026-01-01, UTC) at the scenario's clock, running on with simulated time,
    /// so runs repeat exactly; a run set to a later `clock` is later that day.
    [[nodiscard]] std::int64_t secondsSinceEpoch() const override;
    static constexpr std::int64_t kDay = 1'767'225'600; ///< 2026-01-01 00:00:00 UTC
    void setClock(TimeOfDay t);

    bool network = true;
    std::vector<std::string> opened;
    int width = 0, height = 0;
    bool fullScreen = false;

private:
    const std::int64_t* now_;
    std::int64_t clockSetAt_ = 0;
    std::int64_t clockSeconds_ = std::int64_t{12} * 3600;
};

} // namespace host

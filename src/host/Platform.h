#pragma once

// Platform services the scripts reach through the engine. Each has a real implementation in
// the window front end (src/app) and a headless one in the host (host/internal/HeadlessPlatform.h),
// driven by the scenario runner.

#include <chrono>
#include <cstdint>
#include <string>

namespace host {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual void setResolution(int width, int height, bool fullScreen) = 0;
    /// Opens a web link in the user's browser (never through a shell).
    virtual void openUrl(const std::string& url) = 0;
    [[nodiscard]] virtual bool networkReachable() const = 0;
    [[nodiscard]] virtual TimeOfDay localTime() const = 0;
    /// The wall clock: seconds since 1970-01-01 UTC (what outlives a restart is timed by it).
    [[nodiscard]] virtual std::int64_t secondsSinceEpoch() const {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    /// Whether the grown-up can take the session played so far away as a scenario file (the web
    /// page offers it as a download; elsewhere none is kept, or `--record` writes it).
    [[nodiscard]] virtual bool canSaveSession() const { return false; }
    /// Hands the session over, where `canSaveSession()` says it can.
    virtual void saveSession() {}
};

} // namespace host

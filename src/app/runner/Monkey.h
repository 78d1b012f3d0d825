#pragma once

// `playtown --headless --monkey EVENTS --seed N`: the game played by seeded random hands, the way
// a small child plays it. Every event goes through the same hit tests as a finger: taps, swipes
// and drags at screen points, several fingers at once, the app sent to the background and back,
// the network lost and found, adverts closed or watched to the end. Simulated time passes between
// events. At the end one JSON line tells what happened (`MonkeyReport::json`).

#include "host/internal/Engine.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace app {

struct MonkeyReport {
    std::int64_t events = 0;
    double seconds = 0; ///< wall-clock time of the run
    double simulatedSeconds = 0;
    std::set<std::string> scenes;               ///< every scene that was on screen
    std::map<std::string, std::int64_t> faults; ///< by `CLASS.ENTRY`; `load` for rejected scene files
    std::vector<std::string> firstLines;        ///< the first log line of each kind of fault
    /// `{"events", "eventsPerSecond", "scenesVisited", "scenes", "simulatedSeconds", "faults"}`.
    [[nodiscard]] std::string json() const;
    [[nodiscard]] std::int64_t faultCount() const;
};

class Monkey {
public:
    Monkey(host::Engine& engine, std::uint64_t seed);
    /// Starts the game in its first scene and plays EVENTS random events.
    MonkeyReport run(std::int64_t events);

private:
    struct Impl;
    host::Engine& engine_;
    std::uint64_t seed_;
};

} // namespace app

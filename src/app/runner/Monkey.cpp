#include "app/runner/Monkey.h"

#include "host/Behaviour.h"
#include "host/Components.h"
#include "host/Fault.h"
#include "host/Registry.h"
#include "host/internal/AdSdk.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace app {

std::int64_t MonkeyReport::faultCount() const {
    std::int64_t n = 0;
    for (const auto& [entry, count] : faults) {
        n += count;
    }
    return n;
}

std::string MonkeyReport::json() const {
    nlohmann::json faultsJson = nlohmann::json::object();
    for (const auto& [entry, count] : faults) {
        faultsJson[entry] = count;
    }
    const double rate = seconds > 0 ? static_cast<double>(events) / seconds : 0;
    return nlohmann::json{{"events", events},
                          {"eventsPerSecond", std::llround(rate)},
                          {"scenesVisited", scenes.size()},
                          {"scenes", scenes},
                          {"simulatedSeconds", std::llround(simulatedSeconds)},
                          {"faults", faultsJson}}
        .dump();
}

namespace {

constexpr double kViewWidth = host::Camera::kViewWidth;
constexpr double kViewHeight = host::Camera::kViewHeight;

bool hasDragBehaviour(const host::Object& o) {
    return std::any_of(o.scripts().begin(), o.scripts().end(),
                       [](const auto& s) { return s->info().draggable && s->enabled(); });
}

/// The entry of a fault line, `CLASS.ENTRY` of `Fault in CLASS.ENTRY: what`; empty for other lines.
std::string faultEntry(const std::string& line) {
    constexpr std::string_view kFault = "Fault in ";
    if (!line.starts_with(kFault)) {
        return {};
    }
    const auto colon = line.find(": ", kFault.size());
    return line.substr(kFault.size(), colon == std::string::npos ? std::string::npos : colon - kFault.size());
}

} // namespace

struct Monkey::Impl {
    host::Engine& engine;
    std::mt19937_64 random;
    MonkeyReport report;
    int nextPointer = 1000; ///< above the pointers a scenario would use

    Impl(host::Engine& e, std::uint64_t seed) : engine(e), random(seed) {}

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); }
    bool chance(double p) { return uniform(0, 1) < p; }

    host::Vec2 anywhere() { return {uniform(0, kViewWidth), uniform(0, kViewHeight)}; }

    /// A point on the picture of O, where a finger aiming at it lands (its edges included).
    host::Vec2 onPicture(const host::Object& o) {
        const host::Image* img = o.find<host::Image>();
        const host::Vec3 local{uniform(-0.5, 0.5) * img->size.x, uniform(-0.5, 0.5) * img->size.y, 0};
        const host::Vec2 p = engine.camera().worldToScreen(o.worldMatrix().apply(local));
        return {std::clamp(p.x, 0.0, kViewWidth - 1), std::clamp(p.y, 0.0, kViewHeight - 1)};
    }

    /// The pictures on screen that a child sees: of them, the buttons and the things that drag.
    /// Held weakly: what was seen may be gone a few frames later.
    using Sight = std::vector<std::weak_ptr<const host::Object>>;
    struct Seen {
        Sight pictures, buttons, draggables;
    };
    [[nodiscard]] Seen look() const {
        Seen seen;
        engine.forEachObject([&](host::Object& o) {
            const host::Image* img = o.find<host::Image>();
            if (img == nullptr || !img->enabled || !o.activeInScene()) {
                return;
            }
            seen.pictures.push_back(o.weak_from_this());
            if (const host::Button* b = o.find<host::Button>(); b && b->enabled) {
                seen.buttons.push_back(o.weak_from_this());
            }
            for (const host::Object* up = &o; up != nullptr; up = up->parent()) {
                if (hasDragBehaviour(*up)) {
                    seen.draggables.push_back(o.weak_from_this());
                    break;
                }
            }
        });
        return seen;
    }

    /// A point on one of AMONG that is still there (anywhere, when none is).
    host::Vec2 aimAt(const Sight& among) {
        if (among.empty()) {
            return anywhere();
        }
        auto o = among[static_cast<std::size_t>(between(0, static_cast<int>(among.size()) - 1))].lock();
        return o && !o->destroyed() && o->find<host::Image>() != nullptr ? onPicture(*o) : anywhere();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.runFrame();
            notice();
        }
    }

    /// What the last frame or event left: the scene on screen, faults and rejected scene files.
    void notice() {
        report.scenes.insert(engine.sceneName());
        if (auto error = engine.takeLoadError()) {
            if (!report.faults.contains("load")) {
                report.firstLines.push_back(*error);
            }
            ++report.faults["load"];
        }
        for (const auto& [line, count] : engine.log().takeUnreadCounted()) {
            if (auto entry = faultEntry(line); !entry.empty()) {
                if (!report.faults.contains(entry)) {
                    report.firstLines.push_back("in " + engine.sceneName() + ": " + line);
                }
                report.faults[entry] += static_cast<std::int64_t>(count);
            }
        }
    }

    /// A finger goes down at FROM, moves through a few points towards TO with frames passing, and
    /// lifts.
    void drag(host::Vec2 from, host::Vec2 to) {
        const int p = nextPointer++;
        engine.input().pointerDown(p, from);
        const int moves = between(1, 6);
        for (int i = 1; i <= moves; ++i) {
            const double t = static_cast<double>(i) / moves;
            engine.input().pointerMove(p, {from.x + (to.x - from.x) * t + uniform(-8, 8),
                                           from.y + (to.y - from.y) * t + uniform(-8, 8)});
            if (chance(0.5)) {
                frames(between(1, 4));
            }
        }
        engine.input().pointerUp(p);
    }

    /// Two or three fingers at once: each holds something (or nothing) and wanders, one may tap
    /// meanwhile, and they lift in any order.
    void fingers(const Seen& seen) {
        std::vector<int> held;
        const int count = between(2, 3);
        for (int i = 0; i < count; ++i) {
            const int p = nextPointer++;
            engine.input().pointerDown(p, chance(0.8) ? aimAt(seen.draggables) : anywhere());
            held.push_back(p);
        }
        const int rounds = between(1, 5);
        for (int r = 0; r < rounds; ++r) {
            const Seen now = look();
            for (int p : held) {
                engine.input().pointerMove(p, chance(0.5) ? aimAt(now.pictures) : anywhere());
            }
            if (chance(0.2)) {
                engine.input().tap(aimAt(now.buttons));
            }
            frames(between(0, 3));
        }
        std::shuffle(held.begin(), held.end(), random);
        for (int p : held) {
            engine.input().pointerUp(p);
            if (chance(0.3)) {
                frames(1);
            }
        }
    }

    /// A full-screen advert covers the game: the child closes it, watches it to the end, or taps
    /// at it, which the game never sees.
    void atAdvert() {
        const double r = uniform(0, 1);
        if (r < 0.5) {
            engine.ads().closeShown();
        } else if (r < 0.8) {
            engine.ads().rewardShown();
        }
    }

    void event() {
        ++report.events;
        if (engine.ads().screen().fullScreen) {
            atAdvert();
            notice();
            frames(between(1, 10));
            return;
        }
        const Seen seen = look();
        const double r = uniform(0, 100);
        if (r < 30) {
            engine.input().tap(aimAt(seen.buttons));
        } else if (r < 40) {
            engine.input().tap(anywhere());
        } else if (r < 62) {
            drag(aimAt(seen.draggables), chance(0.7) ? aimAt(seen.pictures) : anywhere());
        } else if (r < 67) {
            drag(anywhere(), anywhere());
        } else if (r < 75) {
            fingers(seen);
        } else if (r < 78) {
            engine.setPaused(true);
            frames(between(0, 30));
            engine.setPaused(false);
        } else if (r < 81) {
            if (auto* platform = engine.headlessPlatform()) {
                platform->network = !platform->network;
            }
        } else if (r < 86) {
            frames(between(30, 240)); // a child who stops and watches
        } else {
            // A quick double tap on one button.
            const host::Vec2 at = aimAt(seen.buttons);
            engine.input().tap(at);
            frames(between(0, 2));
            engine.input().tap(at);
        }
        notice();
        frames(between(1, 10));
    }
};

Monkey::Monkey(host::Engine& engine, std::uint64_t seed) : engine_(engine), seed_(seed) {}

MonkeyReport Monkey::run(std::int64_t events) {
    Impl impl(engine_, seed_);
    const auto began = std::chrono::steady_clock::now();
    try {
        engine_.loadScene(engine_.loader().firstScene());
    } catch (const host::LoadError&) {
        ++impl.report.faults["load"];
    }
    impl.notice();
    for (std::int64_t i = 0; i < events; ++i) {
        impl.event();
    }
    impl.report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    impl.report.simulatedSeconds = engine_.now();
    return impl.report;
}

} // namespace app

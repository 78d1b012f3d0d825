#include "app/runner/Recorder.h"

#include "host/internal/Engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

/// V in the fewest digits that read back as V exactly, so that a replay sees the same points.
std::string number(double v) {
    char text[40];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, v);
        if (std::strtod(text, nullptr) == v) {
            return text;
        }
    }
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

std::string point(host::Vec2 p) {
    return number(p.x) + " " + number(p.y);
}

/// The seconds a `step` names for FRAMES frames: the runner runs ceil(seconds * 60 - 1e-6)
/// frames, so the time is written a hair under FRAMES / 60, and checked.
std::string stepSeconds(std::int64_t frames) {
    const auto runs = [](double seconds) {
        return static_cast<std::int64_t>(std::ceil(seconds * host::Engine::kFramesPerSecond - 1e-6));
    };
    char text[48];
    double s = std::floor(static_cast<double>(frames) / host::Engine::kFramesPerSecond * 1e9) / 1e9;
    for (int tries = 0; tries < 4; ++tries) {
        std::snprintf(text, sizeof text, "%.9f", s);
        const std::int64_t got = runs(std::strtod(text, nullptr));
        if (got == frames) {
            break;
        }
        s += (got < frames ? 1e-9 : -1e-9);
    }
    std::string out = text;
    while (out.back() == '0') {
        out.pop_back();
    }
    if (out.back() == '.') {
        out.pop_back();
    }
    return out;
}

std::string twoDigits(int v) {
    return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
}

} // namespace

SessionRecorder::SessionRecorder(const std::filesystem::path& file) : out_(file, std::ios::trunc) {
    write("# A session of the window, written by playtown --record: replay it with");
    write("# playtown --headless --script FILE (add print and log lines to see its state).");
}

SessionRecorder::~SessionRecorder() {
    finish();
}

std::int64_t SessionRecorder::now() const {
    return engine_ != nullptr ? engine_->nowMicros() : 0;
}

void SessionRecorder::write(const std::string& text) {
    out_ << text << '\n';
    out_.flush();
}

void SessionRecorder::flushFrames() {
    // The runner steps at most an hour at a time: a longer wait is written as several steps.
    constexpr std::int64_t kMaxStepFrames = std::int64_t{3600} * host::Engine::kFramesPerSecond;
    for (; frames_ > kMaxStepFrames; frames_ -= kMaxStepFrames) {
        write("step " + stepSeconds(kMaxStepFrames));
    }
    if (frames_ > 0) {
        write("step " + stepSeconds(frames_));
        frames_ = 0;
    }
}

void SessionRecorder::flushPointers() {
    // A pointer whose whole way (down, moves, up) lies together between two frames is a swipe;
    // anything else is written event by event, in the order it came.
    const auto finger = [this](int pointer, bool fresh) {
        auto it =
            std::find_if(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.first == pointer; });
        if (fresh || it == fingers_.end()) {
            if (it != fingers_.end()) {
                fingers_.erase(it);
            }
            fingers_.emplace_back(pointer, nextFinger_++);
            return fingers_.back().second;
        }
        return it->second;
    };
    for (std::size_t i = 0; i < pointers_.size();) {
        const PointerEvent& first = pointers_[i];
        std::size_t end = i + 1;
        while (end < pointers_.size() && pointers_[end].pointer == first.pointer &&
               pointers_[end].kind == PointerEvent::Kind::Move) {
            ++end;
        }
        const bool whole = first.kind == PointerEvent::Kind::Down && end > i + 1 && end < pointers_.size() &&
                           pointers_[end].pointer == first.pointer &&
                           pointers_[end].kind == PointerEvent::Kind::Up;
        if (whole) {
            std::string swipe = "swipe";
            for (std::size_t k = i; k < end; ++k) {
                swipe += " " + point(pointers_[k].at);
            }
            write(swipe);
            i = end + 1;
            continue;
        }
        const std::string n = std::to_string(finger(first.pointer, first.kind == PointerEvent::Kind::Down));
        switch (first.kind) {
        case PointerEvent::Kind::Down:
            write("finger " + n + " down " + point(first.at));
            break;
        case PointerEvent::Kind::Move:
            write("finger " + n + " move " + point(first.at));
            break;
        case PointerEvent::Kind::Up:
            write("finger " + n + " up");
            break;
        }
        ++i;
    }
    pointers_.clear();
}

void SessionRecorder::line(const std::string& text) {
    flushPointers();
    flushFrames();
    write(text);
}

void SessionRecorder::frameDone() {
    flushPointers();
    ++frames_;
    lastFrame_ = now();
}

void SessionRecorder::paused(bool paused) {
    line(paused ? "pause" : "resume");
}

void SessionRecorder::advertClosed() {
    line("ads close");
}

void SessionRecorder::gateSeeded(std::uint32_t seed) {
    line("gate seed " + std::to_string(seed));
}

void SessionRecorder::networkRead(bool reachable) {
    if (reachable != network_) {
        network_ = reachable;
        line(reachable ? "network on" : "network off");
    }
}

void SessionRecorder::clockRead(host::TimeOfDay time) {
    // The replay's clock runs on with simulated time from where it was last set, as the headless
    // platform's does; only where the real clock says otherwise is it set again.
    const std::int64_t elapsed = (now() - clockSetAt_) / 1'000'000;
    const std::int64_t expected = ((clockSeconds_ + elapsed) % 86400 + 86400) % 86400;
    const std::int64_t real = time.hour * 3600LL + time.minute * 60LL + time.second;
    if (real == expected) {
        return;
    }
    line("clock " + twoDigits(time.hour) + ":" + twoDigits(time.minute) + ":" + twoDigits(time.second));
    clockSeconds_ = real;
    clockSetAt_ = lastFrame_; // the replay sets it between frames: at the end of the last one that ran
}

void SessionRecorder::flush() {
    flushPointers();
    flushFrames();
}

void SessionRecorder::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    flushPointers();
    flushFrames();
}

void SessionRecorder::tapped(host::Vec2 screen) {
    line("tap " + point(screen));
}

void SessionRecorder::pointerWentDown(int pointer, host::Vec2 screen) {
    flushFrames();
    down_.insert(pointer);
    pointers_.push_back({PointerEvent::Kind::Down, pointer, screen});
}

void SessionRecorder::pointerMoved(int pointer, host::Vec2 screen) {
    if (!down_.contains(pointer)) {
        return;
    }
    flushFrames();
    pointers_.push_back({PointerEvent::Kind::Move, pointer, screen});
}

void SessionRecorder::pointerWentUp(int pointer) {
    // One up a finger: a pointer let go already (an overlay took it, then the finger lifted) is
    // not lifted again, which a replay would refuse.
    if (down_.erase(pointer) == 0) {
        return;
    }
    flushFrames();
    pointers_.push_back({PointerEvent::Kind::Up, pointer, {}});
}

void SessionRecorder::backPressed() {
    line("back");
}

bool RecordingPlatform::networkReachable() const {
    const bool reachable = real_.networkReachable();
    recorder_.networkRead(reachable);
    return reachable;
}

host::TimeOfDay RecordingPlatform::localTime() const {
    const host::TimeOfDay time = real_.localTime();
    recorder_.clockRead(time);
    return time;
}

void RecordingPlatform::saveSession() {
    recorder_.flush();
    real_.saveSession();
}

} // namespace app

#pragma once

// `playtown --record FILE`: the session in the window written down as a scenario that
// `--headless --script FILE` replays to the same state. What reaches the engine is written at the
// simulated moment it reaches it: taps, pointers going down, moving and up (as `swipe` when a
// pointer's whole way falls between two frames, else as `finger` lines), the app going to the
// background and back, back (Escape), the network and the clock as the game read them, the
// parental gate's seed, a key typed on the gate as the press on its keypad that does the same,
// and adverts closed with another key; between them `step` with the frames that ran. Each line is
// flushed as it is written, so a session that ends in a crash keeps what led to it.

#include "host/Platform.h"
#include "host/internal/Input.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace host {
class Engine;
} // namespace host

namespace app {

class SessionRecorder final : public host::InputObserver {
public:
    /// Writes to FILE; `good()` says whether it could be opened.
    explicit SessionRecorder(const std::filesystem::path& file);
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    [[nodiscard]] bool good() const { return out_.good(); }
    /// The engine whose simulated time the lines follow (set once it exists).
    void attach(const host::Engine& engine) { engine_ = &engine; }

    /// A frame of the engine ran.
    void frameDone();
    /// The app went to the background (true) or came back.
    void paused(bool paused);
    /// The user closed the full-screen advert without a press (a key).
    void advertClosed();
    /// The parental gate asks the questions SEED picks (written first, so a replay asks them too).
    void gateSeeded(std::uint32_t seed);
    /// What the game read of the platform.
    void networkRead(bool reachable);
    void clockRead(host::TimeOfDay time);
    /// Writes what waits (the frames since the last line, pointers on their way): the file holds
    /// the session so far, and the recording goes on.
    void flush();
    /// Writes the frames since the last line; the recording is whole after it.
    void finish();

    void tapped(host::Vec2 screen) override;
    void pointerWentDown(int pointer, host::Vec2 screen) override;
    void pointerMoved(int pointer, host::Vec2 screen) override;
    void pointerWentUp(int pointer) override;
    void backPressed() override;

private:
    struct PointerEvent {
        enum class Kind { Down, Move, Up } kind;
        int pointer;
        host::Vec2 at;
    };
    /// Writes LINE after the frames that ran before it and the pointer events waiting.
    void line(const std::string& text);
    void flushFrames();
    void flushPointers();
    void write(const std::string& text);
    [[nodiscard]] std::int64_t now() const;

    std::ofstream out_;
    const host::Engine* engine_ = nullptr;
    std::int64_t frames_ = 0;    ///< frames run since the last line
    std::int64_t lastFrame_ = 0; ///< simulated time at the end of the last frame
    std::vector<PointerEvent> pointers_;
    std::set<int> down_; ///< pointers down now, as written
    /// The names of the pointers in the recording, which never reuses one.
    std::vector<std::pair<int, int>> fingers_; ///< pointer, finger number
    int nextFinger_ = 1;
    // What a replay's headless platform says unless told otherwise.
    bool network_ = true;
    std::int64_t clockSeconds_ = std::int64_t{12} * 3600;
    std::int64_t clockSetAt_ = 0;
    bool finished_ = false;
};

/// The platform of a recorded window: the real one, with what the game reads of the network and
/// the clock written into the recording.
class RecordingPlatform final : public host::Platform {
public:
    RecordingPlatform(host::Platform& real, SessionRecorder& recorder) : real_(real), recorder_(recorder) {}
    void setResolution(int width, int height, bool fullScreen) override {
        real_.setResolution(width, height, fullScreen);
    }
    void openUrl(const std::string& url) override { real_.openUrl(url); }
    [[nodiscard]] bool networkReachable() const override;
    [[nodiscard]] host::TimeOfDay localTime() const override;
    [[nodiscard]] std::int64_t secondsSinceEpoch() const override { return real_.secondsSinceEpoch(); }
    [[nodiscard]] bool canSaveSession() const override { return real_.canSaveSession(); }
    /// The session so far written out, then handed over by the real platform.
    void saveSession() override;

private:
    host::Platform& real_;
    SessionRecorder& recorder_;
};

} // namespace app

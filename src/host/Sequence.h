#pragma once

// Timed sequences: a script's run of steps with waits between them, written as a C++20
// coroutine and resumed by the host between frames.
//
//     host::Sequence Loading::hide() {
//         co_await host::wait(5);
//         panel->setActive(false);
//     }
//     ... startSequence("hide", hide());
//
// A sequence ends without effect when its object becomes inactive or is destroyed.

#include "host/Coroutine.h"
#include <cstdint>
#include <exception>
#include <utility>

namespace host {

class Sequence {
public:
    struct promise_type {
        std::int64_t wakeAt = 0;             ///< simulated microseconds at which to resume
        const std::int64_t* clock = nullptr; ///< the running engine's time, in microseconds
        std::exception_ptr error;

        Sequence get_return_object() {
            return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    [[nodiscard]] bool done() const { return !handle_ || handle_.done(); }
    /// The time, in simulated microseconds, that the sequence's waits count from.
    void setClock(const std::int64_t* now) {
        if (handle_) {
            handle_.promise().clock = now;
        }
    }
    [[nodiscard]] std::int64_t wakeAt() const { return handle_ ? handle_.promise().wakeAt : 0; }
    /// Runs to the next wait (or the end); rethrows what the step threw.
    void resume() {
        handle_.resume();
        if (auto e = std::exchange(handle_.promise().error, nullptr)) {
            std::rethrow_exception(e);
        }
    }

private:
    void reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

/// `co_await wait(seconds)`: resumes in the first frame whose time has reached now + SECONDS.
struct Wait {
    double seconds = 0;
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline Wait wait(double seconds) {
    return Wait{seconds};
}

} // namespace host

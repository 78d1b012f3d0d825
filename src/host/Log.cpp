#include "host/Log.h"

namespace host {

void Log::write(std::string line) {
    std::lock_guard lock(mutex_);
    if (echo_) {
        *echo_ << line << '\n' << std::flush;
    }
    lines_.push_back(std::move(line));
}

std::vector<std::string> Log::takeUnread() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out(lines_.begin() + static_cast<std::ptrdiff_t>(read_), lines_.end());
    read_ = lines_.size();
    return out;
}

std::vector<std::string> Log::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void Log::echoTo(std::ostream* out) {
    std::lock_guard lock(mutex_);
    echo_ = out;
}

} // namespace host

#pragma once

#include <cstddef>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace host {

/// The game's log: bare text lines, in the order written. Safe to write from any thread (the
/// advertising SDK reports from its own).
class Log {
public:
    void write(std::string line);
    /// The lines written since the last call.
    std::vector<std::string> takeUnread();
    std::vector<std::string> lines() const;
    /// Also copy every line to OUT (null: nowhere).
    void echoTo(std::ostream* out);

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::size_t read_ = 0;
    std::ostream* echo_ = nullptr;
};

} // namespace host

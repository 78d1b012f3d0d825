#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace host {

/// The game's log: bare text lines, in the order written. Safe to write from any thread (the
/// advertising SDK reports from its own).
///
/// A line written again right after itself (a fault raised every frame) is counted on the line
/// before, not stored again, and the log keeps at most `kMaxEntries` lines, dropping the oldest:
/// whatever the game does, the log's memory stays bounded. Read back, a line repeated up to
/// `kVerbatimRepeats` times comes out as written; one repeated more often comes out once, followed
/// by `(repeated N more times)`.
class Log {
public:
    static constexpr std::size_t kMaxEntries = 10'000;
    static constexpr std::uint64_t kVerbatimRepeats = 4;

    void write(std::string line);
    /// The lines written since the last call.
    std::vector<std::string> takeUnread();
    /// The same, each distinct run of a line once with how many times it was written.
    std::vector<std::pair<std::string, std::uint64_t>> takeUnreadCounted();
    /// Every line the log still holds.
    std::vector<std::string> lines() const;
    /// Also copy every line to OUT (null: nowhere); a repeated line is copied once, and the number
    /// of repeats when a different line follows.
    void echoTo(std::ostream* out);

private:
    struct Entry {
        std::string line;
        std::uint64_t count = 1; ///< times written in a row
        std::uint64_t read = 0;  ///< of those, already taken
    };
    static void expand(const std::string& line, std::uint64_t count, std::vector<std::string>& out);
    void echoRepeats(const Entry& e) const;

    mutable std::mutex mutex_;
    std::deque<Entry> entries_;
    std::uint64_t droppedUnread_ = 0; ///< lines dropped before they were read
    std::ostream* echo_ = nullptr;
};

} // namespace host

/*
 * Keeps a bounded log in which consecutive equal lines share one entry with a count. Writers bump
 * the newest entry or append another, and readers take what is still unread, tracked by a read
 * mark in each entry. Entries and echo stream are guarded by mutex_.
 */
#include "host/Log.h"

namespace host {

void Log::expand(const std::string& line, std::uint64_t count, std::vector<std::string>& out) {
    if (count <= kVerbatimRepeats) {
        out.insert(out.end(), count, line);
        return;
    }
    out.push_back(line);
    out.push_back("(repeated " + std::to_string(count - 1) + " more times)");
}

// Runs under the lock held by write, once a different line ends the run, so the echo shows no
// count for a run still going on.
void Log::echoRepeats(const Entry& e) const {
    if (echo_ && e.count > 1) {
        *echo_ << "(repeated " << e.count - 1 << " more times)\n" << std::flush;
    }
}

void Log::write(std::string line) {
    std::lock_guard lock(mutex_);
    if (!entries_.empty() && entries_.back().line == line) {
        ++entries_.back().count;
        return;
    }
    if (!entries_.empty()) {
        echoRepeats(entries_.back());
    }
    if (echo_) {
        *echo_ << line << '\n' << std::flush;
    }
    entries_.push_back({std::move(line)});
    if (entries_.size() > kMaxEntries) {
        // An entry with count 5 and read 2 adds 3, which the next take reports as dropped.
        droppedUnread_ += entries_.front().count - entries_.front().read;
        entries_.pop_front();
    }
}

std::vector<std::pair<std::string, std::uint64_t>> Log::takeUnreadCounted() {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, std::uint64_t>> out;
    if (droppedUnread_ > 0) {
        out.emplace_back("(" + std::to_string(droppedUnread_) + " earlier lines dropped)", 1);
        droppedUnread_ = 0;
    }
    // Only the newest entries can hold unread lines: walk back to the first of them.
    auto first = entries_.end();
    while (first != entries_.begin() && std::prev(first)->read < std::prev(first)->count) {
        --first;
    }
    for (auto it = first; it != entries_.end(); ++it) {
        // A line taken at count 3 that has since reached 5 comes out again with 2.
        out.emplace_back(it->line, it->count - it->read);
        it->read = it->count;
    }
    return out;
}

std::vector<std::string> Log::takeUnread() {
    std::vector<std::string> out;
    for (const auto& [line, count] : takeUnreadCounted()) {
        expand(line, count, out);
    }
    return out;
}

std::vector<std::string> Log::lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        expand(e.line, e.count, out);
    }
    return out;
}

// Only the pointer is kept, so the stream must outlive its use here; null turns echoing off.
void Log::echoTo(std::ostream* out) {
    std::lock_guard lock(mutex_);
    echo_ = out;
}

} // namespace host

/*
 * Keeps integer settings by text key in a JSON file that several processes may share. Reads are
 * answered from the map in memory, while a write takes a lock, rereads the file, lays the new
 * value over it and renames a complete new file into place. The reading and replacing helpers rely
 * on their caller holding that lock. A damaged file is moved aside first; if that fails, the store
 * stops writing and keeps later values in memory only.
 */
#include "host/Store.h"

#include "host/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace fs = std::filesystem;

namespace {

/// The exclusive lock on the store's lock file, held for its lifetime (none when it cannot be
/// had: the store then works as a single writer would).
class StoreLock {
public:
    // Locks a neighbouring file, not the store itself: each write renames a new file over the
    // store, so a lock on the old one would no longer keep others out.
    explicit StoreLock(const fs::path& store) {
        fs::path lock = store;
        lock += ".lock";
        fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ >= 0) {
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
        }
    }
    ~StoreLock() {
        if (fd_ >= 0) {
            ::close(fd_); // releases the lock
        }
    }
    // A copy would close the same descriptor twice and drop the lock early.
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    int fd_ = -1;
};

// Nothing comes back when the file cannot be opened. An empty file gives an empty string, which
// parseValues then rejects as damaged.
std::optional<std::string> readAll(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

/// The values of TEXT, or what is wrong with it. Only what the store can hold passes: a JSON
/// object of whole numbers in the range of a 32-bit integer.
std::map<std::string, int> parseValues(const std::string& text, std::string& problem) {
    std::map<std::string, int> values;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        problem = e.what();
        return {};
    }
    if (!doc.is_object()) {
        problem = "not a JSON object";
        return {};
    }
    for (const auto& [key, value] : doc.items()) {
        // Unsigned values are compared as unsigned, so a huge one cannot wrap into range:
        // 3000000000 exceeds 2147483647 and fails, -5 passes by the signed branch, and 1.0 fails
        // as a float.
        const bool fits = (value.is_number_unsigned() && value.get<std::uint64_t>() <= INT_MAX) ||
                          (value.is_number_integer() && !value.is_number_unsigned() &&
                           value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX);
        if (!fits) {
            problem = "the value of \"" + key + "\" is not a 32-bit integer";
            return {};
        }
        values[key] = value.get<int>();
    }
    return values;
}

void syncDir(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

SettingsStore::SettingsStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) {
    if (file_.empty()) {
        return;
    }
    std::error_code ec;
    if (!fs::exists(file_, ec)) {
        return;
    }
    // Needed even for reading, since readLocked may rename a damaged file.
    StoreLock lock(file_);
    values_ = readLocked().value_or(std::map<std::string, int>{});
}

int SettingsStore::get(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

// Tells a stored 0 from a missing key, which get() reads alike.
bool SettingsStore::has(const std::string& key) const {
    return values_.contains(key);
}

void SettingsStore::set(const std::string& key, int value) {
    values_[key] = value;
    if (file_.empty() || readOnly_) {
        return;
    }
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    bool written = false;
    {
        StoreLock lock(file_);
        // What other programs wrote since, with this value over it.
        if (auto fresh = readLocked(); fresh && !readOnly_) {
            (*fresh)[key] = value;
            // With {a:1} in memory and {a:1, b:2} on disk, setting a to 3 gives {a:3, b:2}, so the
            // other program's b survives.
            values_ = std::move(*fresh);
        }
        // Asked again because readLocked may just have set it.
        if (!readOnly_) {
            written = replaceLocked(values_);
        }
    }
    // Called after the lock is released: a callback that calls set() would otherwise wait forever
    // for the lock held here.
    if (written && afterWrite_) {
        afterWrite_();
    }
}

std::optional<std::map<std::string, int>> SettingsStore::readLocked() {
    const auto text = readAll(file_);
    if (!text) {
        return std::nullopt;
    }
    std::string problem;
    auto values = parseValues(*text, problem);
    if (problem.empty()) {
        return values;
    }
    // Keep the damaged file for whoever wants to look at it; never overwrite it.
    std::error_code ec;
    fs::path aside;
    // Takes the first free number, because a rename onto an existing name would replace an earlier
    // damaged copy.
    for (int n = 1;; ++n) {
        aside = file_;
        aside += ".damaged-" + std::to_string(n);
        if (!fs::exists(aside, ec)) {
            break;
        }
    }
    fs::rename(file_, aside, ec);
    if (ec) {
        log_.write("Settings store " + file_.string() + " is damaged (" + problem +
                   ") and could not be moved aside (" + ec.message() + "); nothing will be stored this run");
        readOnly_ = true;
        saveProblem_ = "the settings file " + file_.string() + " is damaged and could not be moved aside (" +
                       ec.message() + ")";
        return std::map<std::string, int>{};
    }
    log_.write("Settings store " + file_.string() + " is damaged (" + problem + "); moved aside to " +
               aside.string() + ", starting empty");
    return std::map<std::string, int>{};
}

bool SettingsStore::replaceLocked(const std::map<std::string, int>& values) {
    const fs::path dir = file_.parent_path();
    const std::string prefix = file_.filename().string() + ".tmp";
    // Under the lock no other writer is half-way: a temporary file left now is a killed writer's.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir.empty() ? "." : dir, ec)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            fs::remove(entry.path(), ec);
        }
    }
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        doc[key] = value;
    }
    const std::string text = doc.dump(2) + "\n";
    // Made in the store's own directory, as a rename is atomic only within one file system.
    // mkstemp fills in the X's in place.
    std::string tmp = (dir / (prefix + "-XXXXXX")).string();
    const int fd = ::mkstemp(tmp.data());
    // mkstemp creates the file readable by its owner only.
    bool ok = fd >= 0 && ::fchmod(fd, 0644) == 0;
    // A write may take only part of the text, so each round goes on from what is done.
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    // Flushed before the rename, or a crash could leave the store's name on incomplete data.
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) {
        // close stands first so that it runs even after an earlier failure.
        ok = ::close(fd) == 0 && ok;
    }
    ok = ok && std::rename(tmp.c_str(), file_.c_str()) == 0;
    if (!ok) {
        saveProblem_ = file_.string() + " could not be written: " + std::strerror(errno);
        log_.write("Settings store " + saveProblem_);
        if (fd >= 0) {
            ::unlink(tmp.c_str());
        }
        return false;
    }
    syncDir(dir); // makes the rename itself durable
    saveProblem_.clear();
    return true;
}

} // namespace host

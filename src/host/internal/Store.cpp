#include "host/internal/Store.h"

#include "host/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace host {

namespace fs = std::filesystem;

namespace {

/// The exclusive lock on the store's lock file, held for its lifetime. It waits for another
/// program's lock at most WAIT (a program stopped in the middle of a write, a backup tool, a copy
/// frozen in a debugger never let go); `busy()` then says the store must not touch the file now.
/// Without a lock file (a folder that cannot be written) the store works as a single writer would.
class StoreLock {
public:
    StoreLock(const fs::path& store, std::chrono::milliseconds wait) {
        fs::path lock = store;
        lock += ".lock";
        // Non-blocking: a lock file that is a FIFO does not wait for a writer.
        fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
        if (fd_ < 0) {
            return;
        }
        const auto until = std::chrono::steady_clock::now() + wait;
        for (;;) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                return; // no lock to be had on this file system: a single writer
            }
            if (errno == EWOULDBLOCK && std::chrono::steady_clock::now() >= until) {
                ::close(fd_);
                fd_ = -1;
                busy_ = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~StoreLock() {
        if (fd_ >= 0) {
            ::close(fd_); // releases the lock
        }
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    /// Another program held the lock for the whole wait.
    [[nodiscard]] bool busy() const { return busy_; }

private:
    int fd_ = -1;
    bool busy_ = false;
};

/// How long the store waits for another program's lock: at the start and at the end of a run
/// (reading what is there, writing what waits), and, briefly, at a write during play, where a
/// neighbour's write takes milliseconds and a longer wait would hold up a frame. Once the lock was
/// found held, each later try during play only looks; what waits is written at the next look
/// that finds it free.
constexpr std::chrono::milliseconds kLockWait{1500};
constexpr std::chrono::milliseconds kPlayWait{250};
constexpr std::chrono::milliseconds kLockLook{0};

/// The largest settings file read: the game's own holds a few dozen entries of some 30 bytes each.
constexpr std::size_t kMaxFileBytes = 1U << 20U;

/// What the store's file holds, or why it is not a file the store can hold.
struct FileText {
    std::string text;
    std::string notAFile; ///< empty: TEXT is the file's whole content
};

/// The content of FILE, read only when it is a regular file of at most kMaxFileBytes: a FIFO, a
/// device, a folder or a huge file is no settings file (and opening a FIFO does not wait for a
/// writer). Nothing when there is no file.
std::optional<FileText> readAll(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return std::nullopt;
    }
    FileText out;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        out.notAFile = "not a regular file";
    } else if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
        out.notAFile = "a file of " + std::to_string(st.st_size) + " bytes, larger than any settings file";
    }
    char buffer[8192];
    while (out.notAFile.empty()) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        out.text.append(buffer, static_cast<std::size_t>(n));
        if (out.text.size() > kMaxFileBytes) {
            out.notAFile = "a file that grows past any settings file while it is read";
        }
    }
    ::close(fd);
    return out;
}

/// Where a write of FILE lands: FILE itself, or, when it is a symbolic link, the file the link
/// leads to (followed through up to 40 links, as the system does), so that the link stays.
/// Nothing, with WHY set, for a link that leads nowhere a file can be.
std::optional<fs::path> writeTarget(const fs::path& file, std::string& why) {
    fs::path at = file;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec))) {
            return at;
        }
        const fs::path to = fs::read_symlink(at, ec);
        if (ec) {
            why = "its link cannot be read (" + ec.message() + ")";
            return std::nullopt;
        }
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    why = "it is a link in a loop of links";
    return std::nullopt;
}

/// What a settings file's text holds: the values the store can hold, and the entries it cannot.
struct ParsedValues {
    std::map<std::string, int> values;
    /// Entries whose value is no whole number in the range of a 32-bit integer: each is that
    /// entry's damage, not the file's (key, then the value as the file wrote it).
    std::vector<std::pair<std::string, std::string>> bad;
};

/// The values of TEXT, or, in PROBLEM, why it is no settings file at all (not JSON, or not a JSON
/// object). Only what the store can hold becomes a value: a whole number in the range of a 32-bit
/// integer; any other value is set aside in `bad`, and the other entries are kept.
ParsedValues parseValues(const std::string& text, std::string& problem) {
    ParsedValues out;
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
        const bool fits = (value.is_number_unsigned() && value.get<std::uint64_t>() <= INT_MAX) ||
                          (value.is_number_integer() && !value.is_number_unsigned() &&
                           value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX);
        if (fits) {
            out.values[key] = value.get<int>();
        } else {
            out.bad.emplace_back(key, value.dump());
        }
    }
    return out;
}

/// The first FILE.damaged-N that does not exist yet: a kept copy is never replaced.
fs::path freeAsideName(const fs::path& file) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path aside = file;
        aside += ".damaged-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(aside, ec))) {
            return aside;
        }
    }
}

/// Writes TEXT to a new file AT (never over one); false when it cannot be written whole.
bool writeNew(const fs::path& at, const std::string& text) {
    const int fd = ::open(at.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(at.c_str());
    }
    return ok;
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
    StoreLock lock(file_, kLockWait);
    if (lock.busy()) {
        // The file is replaced whole by renames, so reading it without the lock sees one writer's
        // file or another's; only a damaged one is left for a run that holds the lock to move aside.
        std::string problem;
        if (const auto text = readAll(file_); text && text->notAFile.empty()) {
            values_ = parseValues(text->text, problem).values; // entries set aside stay in the file
        }
        noteLockBusy();
        return;
    }
    values_ = readLocked().value_or(std::map<std::string, int>{});
}

void SettingsStore::noteLockBusy() {
    if (!lockBusy_) {
        log_.write("Settings store " + file_.string() + ": another program holds " + file_.string() +
                   ".lock; this run's settings are kept in memory until it lets go");
    }
    lockBusy_ = true;
    saveProblem_ = file_.string() + " is held by another program; kept until it lets go";
}

void SettingsStore::retryUnsaved() {
    if (!lockBusy_ || file_.empty() || readOnly_) {
        return;
    }
    write(kLockLook);
}

SettingsStore::~SettingsStore() {
    if (unsaved_.empty() || file_.empty() || readOnly_) {
        return;
    }
    try {
        write(kLockWait); // the last chance for what waited on another program's lock
    } catch (...) {       // out of memory at the very end: nothing is left to tell
    }
}

int SettingsStore::get(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::has(const std::string& key) const {
    return values_.contains(key);
}

void SettingsStore::set(const std::string& key, int value) {
    values_[key] = value;
    unsaved_[key] = value;
    if (file_.empty() || readOnly_) {
        return;
    }
    // A folder that cannot be made is the reason to give, not the missing folder it leaves.
    if (const fs::path dir = file_.parent_path(); !dir.empty()) {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) {
            saveProblem_ = file_.string() + " could not be written: " + ec.message();
            log_.write("Settings store " + saveProblem_);
            return;
        }
    }
    write(lockBusy_ ? kLockLook : kPlayWait);
}

void SettingsStore::write(std::chrono::milliseconds wait) {
    bool written = false;
    {
        StoreLock lock(file_, wait);
        if (lock.busy()) {
            noteLockBusy();
            return;
        }
        if (lockBusy_) {
            lockBusy_ = false;
            saveProblem_.clear();
            log_.write("Settings store " + file_.string() + ": its lock is free again");
        }
        if (unsaved_.empty()) {
            return; // nothing of this run waits to be written
        }
        // What other programs wrote since, with every value of this run not yet on disk over it:
        // a write that failed before is tried again with this one, never forgotten.
        if (auto fresh = readLocked(); fresh && !readOnly_) {
            for (const auto& [k, v] : unsaved_) {
                (*fresh)[k] = v;
            }
            values_ = std::move(*fresh);
        }
        if (!readOnly_) {
            written = replaceLocked(values_);
        }
        if (written) {
            unsaved_.clear();
        }
    }
    if (written && afterWrite_) {
        afterWrite_();
    }
}

std::optional<std::map<std::string, int>> SettingsStore::readLocked() {
    const auto text = readAll(file_);
    if (!text) {
        return std::nullopt;
    }
    std::string problem = text->notAFile;
    auto parsed = problem.empty() ? parseValues(text->text, problem) : ParsedValues{};
    if (problem.empty()) {
        if (!parsed.bad.empty()) {
            std::string entries;
            for (const auto& [key, value] : parsed.bad) {
                entries += (entries.empty() ? "" : ", ") + nlohmann::json(key).dump() + ": " + value;
            }
            setEntriesAside(text->text, entries, parsed.values);
        }
        return std::move(parsed.values);
    }
    // Keep the damaged file for whoever wants to look at it; never overwrite it.
    std::error_code ec;
    const fs::path aside = freeAsideName(file_);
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

void SettingsStore::setEntriesAside(const std::string& text, const std::string& entries,
                                    const std::map<std::string, int>& good) {
    // The whole file as it was is kept beside it, then the file is written again with the good
    // entries only, so the next start finds nothing to set aside again.
    const fs::path aside = freeAsideName(file_);
    if (!writeNew(aside, text)) {
        log_.write("Settings store " + file_.string() + " holds values that are no whole numbers (" +
                   entries + "); the file could not be copied aside, the other entries are kept");
        return;
    }
    log_.write("Settings store " + file_.string() + " holds values that are no whole numbers (" + entries +
               "); the file was copied aside to " + aside.string() + ", the other entries are kept");
    if (!readOnly_) {
        replaceLocked(good);
    }
}

bool SettingsStore::replaceLocked(const std::map<std::string, int>& values) {
    std::string why;
    const auto target = writeTarget(file_, why);
    if (!target) {
        saveProblem_ = file_.string() + " could not be written: " + why;
        log_.write("Settings store " + saveProblem_);
        return false;
    }
    if (*target != file_ && !linkNoted_) {
        linkNoted_ = true;
        log_.write("Settings store " + file_.string() + " is a link: writing to " + target->string());
    }
    const fs::path dir = target->parent_path();
    const std::string prefix = target->filename().string() + ".tmp";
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
    std::string tmp = (dir / (prefix + "-XXXXXX")).string();
    const int fd = ::mkstemp(tmp.data());
    int err = 0; // the first failure's reason
    const auto check = [&err](bool ok) {
        if (!ok && err == 0) {
            err = errno != 0 ? errno : EIO;
        }
        return ok;
    };
    bool ok = check(fd >= 0) && check(::fchmod(fd, 0644) == 0);
    for (std::size_t done = 0; ok && done < text.size();) {
        errno = 0;
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = check(n > 0);
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    ok = ok && check(::fsync(fd) == 0);
    if (fd >= 0) {
        ok = check(::close(fd) == 0) && ok;
    }
    ok = ok && check(std::rename(tmp.c_str(), target->c_str()) == 0);
    if (!ok) {
        saveProblem_ = file_.string() + " could not be written: " + std::strerror(err);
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

void SettingsStore::checkWritable() {
    retryUnsaved();
    if (file_.empty() || !saveProblem_.empty()) {
        return;
    }
    const fs::path dir = file_.parent_path();
    std::error_code ec;
    if (!dir.empty()) {
        fs::create_directories(dir, ec);
    }
    if (ec) {
        saveProblem_ = file_.string() + " could not be written: " + ec.message();
        return;
    }
    // The same name as a write's temporary file, so one a killed program leaves is cleared as theirs.
    std::string tmp = (dir / (file_.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        saveProblem_ = file_.string() + " could not be written: " + std::strerror(errno);
        return;
    }
    ::close(fd);
    ::unlink(tmp.c_str());
}

} // namespace host

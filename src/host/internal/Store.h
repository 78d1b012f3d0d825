#pragma once

#include "host/internal/Private.h"

#include "host/Settings.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace host {

class Log;

/// The persistent settings store: integers by text key, in one file. Every write replaces the
/// file atomically (temporary file, flushed to disk, renamed over). A damaged file (not a JSON
/// object) is moved aside with a log line and the store starts empty; it is never silently
/// overwritten. A value that is no 32-bit whole number is that entry's damage only: the file is
/// copied aside with a log line naming the entry, and every other entry is kept.
/// An empty file path keeps the values in memory only.
///
/// Several programs may share one file: each write takes an exclusive lock (`flock` on
/// `FILE.lock`, beside the file), reads the file afresh, adds its value and replaces the file
/// through a temporary file of its own, so no writer loses another's entries. The lock is waited
/// for at most 1.5 s at the start and at the end of a run (0.25 s at a write during play): when
/// another program keeps it longer, the store reads the file without it,
/// keeps this run's values in memory, says so in `saveProblem()`, and writes them once the lock
/// is free (`retryUnsaved()`, at the next write, or when the grown-ups' corner checks). A program killed at
/// any moment leaves either the old file or the new one, whole; its temporary file is removed by
/// the next writer.
///
/// When the file cannot be written (a read-only or full folder), the store keeps this run's
/// values in memory, merges them into every later write, and says why in `saveProblem()`. It
/// reads only a regular file of bounded size: a FIFO, a device or a huge file is damage. A store
/// file that is a symbolic link is written through: the file it leads to is replaced, the link stays.
class SettingsStore final : public Settings {
public:
    SettingsStore(std::filesystem::path file, Log& log);
    /// Writes what waited on another program's lock, waiting for it at most as long as at the start.
    ~SettingsStore() override;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    /// A missing key reads as 0.
    [[nodiscard]] int get(const std::string& key) const override;
    [[nodiscard]] bool has(const std::string& key) const override;
    void set(const std::string& key, int value) override;
    [[nodiscard]] const std::map<std::string, int>& all() const { return values_; }
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    /// Why this run's values cannot be kept on disk (the last failed write, or a damaged file that
    /// could not be moved aside), in words a parent can read; empty while every write lands.
    [[nodiscard]] const std::string& saveProblem() const override {
        return saveProblem_.empty() ? keepingProblem_ : saveProblem_;
    }
    /// Where the file is copied to be kept (a web page's browser storage) refused the copy: WHY in
    /// words, or empty once a copy is taken again. `saveProblem()` says it while every write lands.
    void setKeepingProblem(std::string why) { keepingProblem_ = std::move(why); }
    /// Finds out, before any write is needed, whether the file's folder takes a file (makes the
    /// folder, creates and removes a temporary file there); what stops it becomes `saveProblem()`.
    void checkWritable() override;
    /// FN runs after each write that replaced the file (a web page copies the file to the
    /// browser's own storage then).
    void afterWrite(std::function<void()> fn) { afterWrite_ = std::move(fn); }
    /// While another program holds the lock: a look whether it is free, and if so the values this
    /// run kept are written. Cheap otherwise; the engine calls it once a second.
    void retryUnsaved();

private:
    /// The file's values; nothing when there is no file. A damaged file is moved aside (or, when
    /// that fails, the store becomes read-only) and reads as empty.
    std::optional<std::map<std::string, int>> readLocked();
    /// Copies TEXT, the file's content, aside: its ENTRIES (in words) hold no whole numbers. Then
    /// writes the file again with the GOOD values only (lock held).
    void setEntriesAside(const std::string& text, const std::string& entries,
                         const std::map<std::string, int>& good);
    /// Writes VALUES to a private temporary file and renames it over the store's (lock held).
    bool replaceLocked(const std::map<std::string, int>& values);
    /// Takes the lock (waiting at most WAIT), reads the file afresh and writes it with this run's
    /// values over it.
    void write(std::chrono::milliseconds wait);
    /// Another program holds the lock: say so, once in the log and in `saveProblem()`.
    void noteLockBusy();
    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, int> values_;
    std::function<void()> afterWrite_;
    /// This run's values not yet on disk: merged into every later write until one lands.
    std::map<std::string, int> unsaved_;
    bool readOnly_ = false; ///< a damaged file could not be moved aside: never overwrite it
    bool linkNoted_ = false;
    bool lockBusy_ = false; ///< another program held the lock at the last try
    std::string saveProblem_;
    std::string keepingProblem_;
};

} // namespace host

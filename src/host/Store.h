#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace host {

class Log;

/// The persistent settings store: integers by text key, in one file. Every write replaces the
/// file atomically (temporary file, flushed to disk, renamed over). A damaged file is moved
/// aside with a log line and the store starts empty; it is never silently overwritten.
/// An empty file path keeps the values in memory only.
class SettingsStore {
public:
    SettingsStore(std::filesystem::path file, Log& log);
    /// A missing key reads as 0.
    int get(const std::string& key) const;
    bool has(const std::string& key) const;
    void set(const std::string& key, int value);
    const std::map<std::string, int>& all() const { return values_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    void save() const;
    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, int> values_;
    bool readOnly_ = false; ///< a damaged file could not be moved aside: never overwrite it
};

} // namespace host

#pragma once

// The settings a script keeps from one run to the next: integers by text key. The host's store
// behind it (host/internal/Store.h) keeps them in one file, written atomically.

#include <string>

namespace host {

class Settings {
public:
    virtual ~Settings() = default;
    /// A missing key reads as 0.
    [[nodiscard]] virtual int get(const std::string& key) const = 0;
    [[nodiscard]] virtual bool has(const std::string& key) const = 0;
    virtual void set(const std::string& key, int value) = 0;
    /// Finds out, before any write is needed, whether the values can be kept; what stops it
    /// becomes `saveProblem()`.
    virtual void checkWritable() = 0;
    /// Why this run's values cannot be kept (in words a parent can read); empty while they are.
    [[nodiscard]] virtual const std::string& saveProblem() const = 0;
};

} // namespace host

#include "host/Store.h"

#include "host/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace host {

namespace fs = std::filesystem;

SettingsStore::SettingsStore(fs::path file, Log& log) : file_(std::move(file)), log_(log) {
    if (!file_.empty()) {
        load();
    }
}

int SettingsStore::get(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool SettingsStore::has(const std::string& key) const { return values_.contains(key); }

void SettingsStore::set(const std::string& key, int value) {
    values_[key] = value;
    save();
}

void SettingsStore::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) {
        return;
    }
    std::string problem;
    try {
        std::ifstream in(file_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto doc = nlohmann::json::parse(text.str());
        if (!doc.is_object()) {
            problem = "not a JSON object";
        } else {
            for (const auto& [key, value] : doc.items()) {
                if (!value.is_number_integer() || value.get<long long>() < INT_MIN ||
                    value.get<long long>() > INT_MAX) {
                    problem = "the value of \"" + key + "\" is not a 32-bit integer";
                    break;
                }
                values_[key] = value.get<int>();
            }
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (problem.empty()) {
        return;
    }
    values_.clear();
    // Keep the damaged file for whoever wants to look at it; never overwrite it.
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = file_;
        aside += ".damaged-" + std::to_string(n);
        if (!fs::exists(aside, ec)) {
            break;
        }
    }
    fs::rename(file_, aside, ec);
    if (ec) {
        log_.write("Settings store " + file_.string() + " is damaged (" + problem + ") and could not be moved aside (" +
                   ec.message() + "); nothing will be stored this run");
        readOnly_ = true;
        return;
    }
    log_.write("Settings store " + file_.string() + " is damaged (" + problem + "); moved aside to " +
               aside.string() + ", starting empty");
}

void SettingsStore::save() const {
    if (file_.empty() || readOnly_) {
        return;
    }
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        doc[key] = value;
    }
    const std::string text = doc.dump(2) + "\n";
    fs::path tmp = file_;
    tmp += ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) {
        ok = ::close(fd) == 0 && ok;
    }
    ok = ok && std::rename(tmp.c_str(), file_.c_str()) == 0;
    if (!ok) {
        log_.write("Settings store " + file_.string() + " could not be written: " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return;
    }
    // Make the rename itself durable.
    const int dir = ::open(file_.parent_path().empty() ? "." : file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace host

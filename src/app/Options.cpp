#include "app/Options.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace app {

namespace {
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "playtown";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/playtown";
    }
    return ".playtown";
}
std::filesystem::path programDir() {
    std::filesystem::path dir;
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    } else {
        std::error_code ec;
        dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    }
    return dir.empty() ? std::filesystem::current_path() : dir;
}
} // namespace

std::filesystem::path gameDataDir() {
    const std::filesystem::path bin = programDir();
    const std::filesystem::path installed = (bin / ".." / "share" / "playtown").lexically_normal();
    for (const auto& candidate : {installed, bin / "share" / "playtown"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate / "scenes" / "game.json", ec)) {
            return candidate;
        }
    }
    return installed;
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    const std::filesystem::path data = gameDataDir();
    o.scenesDir = data / "scenes";
    o.assetsDir = data / "assets";
    o.dataDir = defaultDataDir();
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](std::string_view what) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs " + std::string(what);
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--check-scenes") {
            o.checkScenes = true;
        } else if (a == "--script") {
            const char* v = value("a scenario file (or - for standard input)");
            if (!v) {
                return std::nullopt;
            }
            o.script = v;
        } else if (a == "--scenes" || a == "--assets" || a == "--data-dir" || a == "--screenshot") {
            const char* v = value("a path");
            if (!v) {
                return std::nullopt;
            }
            if (a == "--scenes") {
                o.scenesDir = v;
            } else if (a == "--assets") {
                o.assetsDir = v;
            } else if (a == "--data-dir") {
                o.dataDir = v;
            } else {
                o.screenshot = v;
            }
        } else if (a == "--screenshot-every") {
            const char* secs = value("SECONDS and a folder");
            const char* dir = secs ? value("a folder") : nullptr;
            if (!dir) {
                return std::nullopt;
            }
            char* end = nullptr;
            const double s = std::strtod(secs, &end);
            if (end == secs || *end != '\0' || !(s > 0)) {
                error = "--screenshot-every needs a positive number of seconds, not '" + std::string(secs) + "'";
                return std::nullopt;
            }
            o.screenshotEvery = s;
            o.screenshotDir = dir;
        } else if (a == "--monkey" || a == "--seed") {
            const char* v = value(a == "--monkey" ? "a number of events" : "a number");
            if (!v) {
                return std::nullopt;
            }
            char* end = nullptr;
            errno = 0;
            const unsigned long long n = std::strtoull(v, &end, 10);
            if (end == v || *end != '\0' || errno == ERANGE || *v == '-' ||
                (a == "--monkey" && (n == 0 || n > 1'000'000'000'000ULL))) {
                error = std::string(a) + " needs a whole number" + (a == "--monkey" ? " above 0" : "") +
                        ", not '" + v + "'";
                return std::nullopt;
            }
            if (a == "--monkey") {
                o.monkeyEvents = static_cast<long long>(n);
            } else {
                o.seed = n;
            }
        } else if (a == "--ads-free-running") {
            o.adsFreeRunning = true;
        } else if (a == "--help" || a == "-h") {
            error = "usage: playtown [--headless] [--script FILE|-] [--scenes DIR] [--assets DIR] [--data-dir DIR]\n"
                    "                [--screenshot OUT.png] [--screenshot-every SECONDS DIR] [--check-scenes]\n"
                    "       playtown --headless --monkey EVENTS [--seed N] [--ads-free-running] [--scenes DIR]";
            return std::nullopt;
        } else {
            error = "unknown option '" + std::string(a) + "' (try --help)";
            return std::nullopt;
        }
    }
    if (o.monkeyEvents && (!o.headless || o.script)) {
        error = "--monkey runs headless and without --script: use --headless --monkey EVENTS";
        return std::nullopt;
    }
    if (o.headless && !o.script && !o.checkScenes && !o.monkeyEvents) {
        error = "--headless needs --script FILE (or --monkey EVENTS)";
        return std::nullopt;
    }
    if ((o.screenshot || o.screenshotEvery) && !o.script) {
        error = "--screenshot and --screenshot-every need --script FILE";
        return std::nullopt;
    }
    if (o.headless && (o.screenshot || o.screenshotEvery)) {
        error = "--screenshot draws in a real renderer: leave out --headless";
        return std::nullopt;
    }
    return o;
}

} // namespace app

/*
 * Turns the command line into an Options value and finds the folders the game uses by default. One
 * table drives both the parser and the help text: a row holds an option's name, the values it
 * takes, the function that stores them, and its help. parseOptions fills in the default folders,
 * lets the matching rows overwrite fields, and checks combinations only after the last argument,
 * so those checks do not depend on the order of the options.
 */
#include "app/Options.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>

namespace app {

namespace {
// Tries XDG_DATA_HOME, then HOME, and treats an empty variable like an unset one. With neither,
// the result is a relative path, so it depends on the directory the program is started from.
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
    // SDL allocates this string and the caller must release it with SDL_free, so it is copied into
    // dir first.
    if (char* base = SDL_GetBasePath()) {
        dir = base;
        SDL_free(base);
    } else {
        std::error_code ec;
        // On failure this overload of read_symlink returns an empty path, which leaves dir empty
        // and leads to the current directory below.
        dir = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    }
    return dir.empty() ? std::filesystem::current_path() : dir;
}
} // namespace

std::filesystem::path gameDataDir() {
    const std::filesystem::path bin = programDir();
    // Normalising works on the text alone, without touching the disk: a program in /opt/bin gives
    // /opt/share/playtown.
    std::filesystem::path installed = (bin / ".." / "share" / "playtown").lexically_normal();
    for (const auto& candidate : {installed, bin / "share" / "playtown"}) {
        std::error_code ec;
        // The overload with an error code makes a candidate that cannot be examined count as
        // absent instead of throwing.
        if (std::filesystem::is_regular_file(candidate / "scenes" / "game.json", ec)) {
            return candidate;
        }
    }
    return installed;
}

namespace {

/// Sets what option NAME gives from its VALUES; false with ERROR set when they are no good.
using Apply = bool (*)(Options& o, std::string_view name, const std::vector<const char*>& values,
                       std::string& error);

/// One option of the command line: its name, what its values are (none for a switch), what it sets,
/// and how `--help` shows it (its values' short names and one line of what it does).
struct OptionRow {
    std::string_view name;
    // One entry for each argument the option consumes, worded to follow "needs" in the error
    // message. Its length tells the parser how many arguments to take.
    std::vector<const char*> needs;
    Apply apply;
    std::string_view shown = {};
    std::string_view help = {};
};

/// A whole number of V for option NAME, at most MAX; nothing, with ERROR set, for anything else.
std::optional<unsigned long long> wholeNumber(std::string_view name, const char* v, unsigned long long min,
                                              unsigned long long max, std::string& error) {
    char* end = nullptr;
    // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const unsigned long long n = std::strtoull(v, &end, 10);
    // strtoull itself accepts a leading minus and wraps the value, so -5 is refused by its first
    // character. The tests on end reject text without digits and trailing characters, as in 12x.
    if (end == v || *end != '\0' || errno == ERANGE || *v == '-' || n < min || n > max) {
        error =
            std::string(name) + " needs a whole number" + (min > 0 ? " above 0" : "") + ", not '" + v + "'";
        return std::nullopt;
    }
    return n;
}

const std::vector<OptionRow>& optionTable() {
    // Built once, on the first call, so references to the rows stay valid between calls. A
    // switch's lambda returns the value of its assignment, which is true and so also reports
    // success.
    static const std::vector<OptionRow> rows = {
        {"--headless",
         {},
         [](Options& o, auto, const auto&, std::string&) { return o.headless = true; },
         "",
         "runs a scenario or a soak without window or sound, in simulated time"},
        {"--check-scenes",
         {},
         [](Options& o, auto, const auto&, std::string&) { return o.checkScenes = true; },
         "",
         "loads every scene and reports bad files, missing pictures and sounds, small targets"},
        {"--check-places",
         {},
         [](Options& o, auto, const auto&, std::string&) { return o.checkPlaces = true; },
         "",
         "in every scene, drops a child or a prop on each place and checks it comes up again at a finger"},
        {"--check-buttons",
         {},
         [](Options& o, auto, const auto&, std::string&) { return o.checkButtons = true; },
         "",
         "in every scene, presses every button and reports those that make no sound"},
        {"--list-classes",
         {},
         [](Options& o, auto, const auto&, std::string&) { return o.listClasses = true; },
         "",
         "prints the script classes as JSON: each one's name, whether it is dragged, fields and methods"},
        {"--ads-free-running",
         {},
         [](Options& o, auto, const auto&, std::string&) { return o.adsFreeRunning = true; },
         "",
         "the simulated advert network reports at its own pace (with --monkey)"},
        {"--script",
         {"a scenario file (or - for standard input)"},
         [](Options& o, auto, const auto& v, std::string&) {
             o.script = v[0];
             return true;
         },
         "FILE|-",
         "runs the scenario in FILE (- reads standard input)"},
        {"--scenes",
         {"a path"},
         [](Options& o, auto, const auto& v, std::string&) {
             o.scenesDir = v[0];
             return true;
         },
         "DIR",
         "where the scene files are"},
        {"--assets",
         {"a path"},
         [](Options& o, auto, const auto& v, std::string&) {
             o.assetsDir = v[0];
             return true;
         },
         "DIR",
         "where the pictures, sounds and font are"},
        {"--data-dir",
         {"a path"},
         [](Options& o, auto, const auto& v, std::string&) {
             o.dataDir = v[0];
             return true;
         },
         "DIR",
         "where the settings store lives"},
        {"--screenshot",
         {"a path"},
         [](Options& o, auto, const auto& v, std::string&) {
             o.screenshot = v[0];
             return true;
         },
         "OUT.png",
         "draws the scenario's last frame to a PNG"},
        {"--record",
         {"a path"},
         [](Options& o, auto, const auto& v, std::string&) {
             o.record = v[0];
             return true;
         },
         "FILE",
         "writes the session in the window as a scenario that --headless --script replays"},
        {"--screenshot-every",
         {"SECONDS and a folder", "a folder"},
         [](Options& o, auto, const auto& v, std::string& error) {
             char* end = nullptr;
             const double s = std::strtod(v[0], &end);
             // The negated comparison also refuses NaN, for which s > 0 is false, along with zero
             // and negative numbers.
             if (end == v[0] || *end != '\0' || !(s > 0)) {
                 error =
                     "--screenshot-every needs a positive number of seconds, not '" + std::string(v[0]) + "'";
                 return false;
             }
             o.screenshotEvery = s;
             o.screenshotDir = v[1];
             return true;
         },
         "SECONDS DIR",
         "writes a frame to DIR every SECONDS of the scenario"},
        {"--monkey",
         {"a number of events"},
         [](Options& o, auto name, const auto& v, std::string& error) {
             const auto n = wholeNumber(name, v[0], 1, 1'000'000'000'000ULL, error);
             // The 0 is stored only when the number was refused; the lambda then returns false and
             // parseOptions hands back no Options at all.
             o.monkeyEvents = n ? static_cast<long long>(*n) : 0;
             return n.has_value();
         },
         "EVENTS",
         "plays EVENTS random touches and app events (with --headless)"},
        {"--seed",
         {"a number"},
         [](Options& o, auto name, const auto& v, std::string& error) {
             const auto n = wholeNumber(name, v[0], 0, std::numeric_limits<unsigned long long>::max(), error);
             o.seed = n.value_or(0);
             return n.has_value();
         },
         "N",
         "the random seed of --monkey"},
    };
    return rows;
}

} // namespace

std::string usageText() {
    std::string text = "usage: playtown [OPTION...]   (no option: the game in a window)\n";
    for (const OptionRow& row : optionTable()) {
        std::string left = "  " + std::string(row.name);
        if (!row.shown.empty()) {
            left += " " + std::string(row.shown);
        }
        constexpr std::size_t kColumn = 34;
        // At least two spaces separate the columns. The entry for --screenshot-every with its
        // SECONDS DIR is 32 characters long, so it just reaches column 34; a longer one would push
        // its own help text to the right.
        left.resize(std::max(left.size() + 2, kColumn), ' ');
        text += left + std::string(row.help) + "\n";
    }
    // Drops the last newline, so the caller has to end the text itself.
    text.pop_back();
    return text;
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    const std::filesystem::path data = gameDataDir();
    // The defaults go in before the loop, so that options can replace them.
    o.scenesDir = data / "scenes";
    o.assetsDir = data / "assets";
    o.dataDir = defaultDataDir();
    const auto& table = optionTable();
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            // Help ends the parse at once: later arguments are not read and the combination checks
            // are skipped, though a bad argument before it has already produced an error.
            o.help = true;
            return o;
        }
        const auto row =
            std::find_if(table.begin(), table.end(), [&](const OptionRow& r) { return r.name == a; });
        if (row == table.end()) {
            error = "unknown option '" + std::string(a) + "' (try --help)";
            return std::nullopt;
        }
        std::vector<const char*> values;
        for (const char* what : row->needs) {
            if (i + 1 >= argc) {
                // Before the first value the message uses the first entry, which for
                // --screenshot-every speaks of both: "needs SECONDS and a folder". Once the
                // seconds are given, it asks for the folder alone.
                error = std::string(a) + " needs " + (values.empty() ? what : row->needs.back());
                return std::nullopt;
            }
            // Takes the next argument whatever it looks like, so "--script --headless" makes
            // --headless the file name.
            values.push_back(argv[++i]);
        }
        if (!row->apply(o, a, values, error)) {
            return std::nullopt;
        }
    }
    // Testing for presence is enough here, because wholeNumber has already refused a count of 0.
    if (o.monkeyEvents && (!o.headless || o.script)) {
        error = "--monkey runs headless and without --script: use --headless --monkey EVENTS";
        return std::nullopt;
    }
    if (o.headless && !o.script && !o.checkScenes && !o.checkPlaces && !o.checkButtons && !o.monkeyEvents) {
        error = "--headless needs --script FILE (or --monkey EVENTS)";
        return std::nullopt;
    }
    // This comes before the headless test below, so --headless --monkey 5 --screenshot x.png gets
    // the message about the missing script.
    if ((o.screenshot || o.screenshotEvery) && !o.script) {
        error = "--screenshot and --screenshot-every need --script FILE";
        return std::nullopt;
    }
    if (o.record && (o.headless || o.script || o.checkScenes || o.checkPlaces || o.checkButtons)) {
        error = "--record writes a session played in the window: leave out --headless, --script and the "
                "checks";
        return std::nullopt;
    }
    if (o.headless && (o.screenshot || o.screenshotEvery)) {
        error = "--screenshot draws in a real renderer: leave out --headless";
        return std::nullopt;
    }
    return o;
}

} // namespace app

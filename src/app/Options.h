#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// The command line of `playtown`.
struct Options {
    bool headless = false;                           ///< --headless
    std::optional<std::string> script;               ///< --script FILE ("-" reads standard input)
    std::filesystem::path scenesDir;                 ///< --scenes DIR (default: the game's own scenes)
    std::filesystem::path assetsDir;                 ///< --assets DIR (default: the game's own assets)
    std::filesystem::path dataDir;                   ///< --data-dir DIR (default: the user's data folder)
    std::optional<std::filesystem::path> screenshot; ///< --screenshot OUT.png
    std::optional<double> screenshotEvery;           ///< --screenshot-every SECONDS DIR
    std::filesystem::path screenshotDir;
    std::optional<std::filesystem::path> record; ///< --record FILE: the session, as a scenario
    bool checkScenes = false;                    ///< --check-scenes
    bool checkPlaces = false;                    ///< --check-places
    bool checkButtons = false;                   ///< --check-buttons
    bool listClasses = false;                    ///< --list-classes
    std::optional<long long> monkeyEvents;       ///< --monkey EVENTS: a random-input soak (headless)
    unsigned long long seed = 1;                 ///< --seed N: of the soak's random input
    bool adsFreeRunning = false;                 ///< --ads-free-running: the SDK reports at its own pace
    bool help = false;                           ///< --help: print `usageText()` and stop
    /// The system's languages, best first: no option, the program reads them from its environment
    /// (`host::Words::fromEnvironment`) or the browser.
    std::vector<std::string> languages;
};

/// The folder that holds the game's own `scenes/` and `assets/`, found from where the program
/// itself lies: `PREFIX/share/playtown` beside an installed `PREFIX/bin/playtown`, or
/// `share/playtown` beside the program in a build folder (the build lays it out so). When neither
/// holds `scenes/game.json`, the installed place is returned, so that the message about the
/// missing scenes names where they were looked for.
std::filesystem::path gameDataDir();

/// What `--help` prints: every option of the command line, from the table the parser reads.
std::string usageText();

/// Parses ARGV; on a bad command line returns nothing and writes the message to ERROR.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);

} // namespace app

#pragma once

// What a parent needs to hear when the game cannot start: its scenes or its pictures and sounds
// are not where the program looked, or cannot be read. The window and the web page show it as a
// plain screen of words (`ProblemScreen`) instead of a game of placeholders; a headless run
// writes it to standard error and exits non-zero.

#include "host/internal/Loader.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct InstallProblem {
    std::string what;   ///< "The game's scenes are missing."
    std::string where;  ///< the folder or file it looked in
    std::string detail; ///< why it could not use it, in words (with a %s for REASON where it has one)
    std::string reason; ///< the system's own words for why, put in DETAIL's %s; empty: none
    /// The screen's lines, title first, each fixed part of them put in words by TR (a language's
    /// translation; by default the English).
    [[nodiscard]] std::vector<std::string> lines(const std::function<std::string(std::string_view)>& tr =
                                                     [](std::string_view s) { return std::string(s); }) const;
    /// One line for standard error.
    [[nodiscard]] std::string oneLine() const;
};

/// The assets folder of LOADER: missing, not a folder, unreadable or empty.
std::optional<InstallProblem> assetsProblem(const host::Loader& loader);
/// The assets folder as above, then the scenes: the folder, `game.json`, and the first scene it
/// names, which must load.
std::optional<InstallProblem> installProblem(const host::Loader& loader);

} // namespace app

/*
 * Tests in order whether the game's folders and its first scene can be used, and turns the first
 * failure into words for a screen or for standard error. The problem keeps its fixed texts in
 * English, and they are translated only when the screen's lines are built.
 */
#include "app/checks/InstallCheck.h"

#include "host/Words.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAssetsMissing = N_("The game's pictures and sounds are missing.");
constexpr const char* kScenesMissing = N_("The game's scenes are missing.");

/// What is wrong with FOLDER as a folder the game reads, if anything: the words, and the system's
/// own reason that goes in their place for it.
std::optional<std::pair<std::string, std::string>> folderProblem(const fs::path& folder) {
    std::error_code ec;
    const auto status = fs::status(folder, ec);
    if (!fs::exists(status)) {
        return std::pair{N_("There is no such folder."), ""};
    }
    if (!fs::is_directory(status)) {
        return std::pair{N_("It is not a folder."), ""};
    }
    fs::directory_iterator it(folder, ec);
    // A failed open also leaves the iterator equal to the end one, so this test must come before
    // the one for emptiness, or an unreadable folder would be called empty.
    if (ec) {
        // TRANSLATORS: %s is the system's reason, in the system's words.
        return std::pair{N_("It cannot be read: %s."), ec.message()};
    }
    if (it == fs::directory_iterator()) {
        return std::pair{N_("The folder is empty."), ""};
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> InstallProblem::lines(const std::function<std::string(std::string_view)>& tr) const {
    // The detail is translated before the reason is filled in, because the lookup needs the text
    // with its %s still in place. With no reason it bypasses the formatting, so a percent sign in
    // an exception's message is not taken for a placeholder.
    return {tr(N_("The game cannot start")),
            tr(what),
            tr(N_("It looked in:")),
            where,
            reason.empty() ? tr(detail) : host::Words::format(tr(detail), {reason}),
            tr(N_("Installing the game again puts the missing files back."))};
}

std::string InstallProblem::oneLine() const {
    return what + " It looked in " + where + ". " +
           (reason.empty() ? detail : host::Words::format(detail, {reason}));
}

std::optional<InstallProblem> assetsProblem(const host::Loader& loader) {
    if (auto why = folderProblem(loader.assetsDir())) {
        return InstallProblem{kAssetsMissing, loader.assetsDir().string(), why->first, why->second};
    }
    return std::nullopt;
}

std::optional<InstallProblem> installProblem(const host::Loader& loader) {
    if (auto problem = assetsProblem(loader)) {
        return problem;
    }
    const fs::path& scenes = loader.scenesDir();
    if (auto why = folderProblem(scenes)) {
        return InstallProblem{kScenesMissing, scenes.string(), why->first, why->second};
    }
    const fs::path game = scenes / "game.json";
    std::error_code ec;
    // With the error code, a query that fails counts as a missing file instead of throwing.
    if (!fs::exists(game, ec)) {
        return InstallProblem{kScenesMissing, game.string(), N_("There is no such file."), ""};
    }
    // A trial load whose result is dropped. Asking for the first scene's name is inside the try
    // too, so an exception from either call becomes a problem to show.
    try {
        (void)loader.load(loader.firstScene());
    } catch (const std::exception& e) {
        return InstallProblem{N_("The game's scenes cannot be read."), scenes.string(), e.what(), ""};
    }
    return std::nullopt;
}

} // namespace app

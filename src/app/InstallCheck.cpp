/*
 * Checks that the game's files are where the loader will look, and describes the first problem
 * found as text for a person. The checks go from the assets folder to the scenes folder, then to
 * game.json and the first scene, so a later one can build on those before it. A result without a
 * value means that none of them found a problem.
 */
#include "app/InstallCheck.h"

#include "host/Words.h"

#include <filesystem>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAssetsMissing = N_("The game's pictures and sounds are missing.");
constexpr const char* kScenesMissing = N_("The game's scenes are missing.");

/// What is wrong with FOLDER as a folder the game reads, if anything.
std::optional<std::string> folderProblem(const fs::path& folder) {
    std::error_code ec;
    const auto status = fs::status(folder, ec);
    if (!fs::exists(status)) {
        return N_("There is no such folder.");
    }
    if (!fs::is_directory(status)) {
        return N_("It is not a folder.");
    }
    // The error has to be tested before the comparison with the end iterator: a failed open also
    // yields an end iterator, so an unreadable folder would be reported as empty.
    fs::directory_iterator it(folder, ec);
    if (ec) {
        return "It cannot be read: " + ec.message() + ".";
    }
    if (it == fs::directory_iterator()) {
        return N_("The folder is empty.");
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> InstallProblem::lines() const {
    return {N_("The game cannot start"),
            what,
            N_("It looked in:"),
            where,
            detail,
            N_("Installing the game again puts the missing files back.")};
}

std::string InstallProblem::oneLine() const {
    return what + " It looked in " + where + ". " + detail;
}

std::optional<InstallProblem> assetsProblem(const host::Loader& loader) {
    if (auto why = folderProblem(loader.assetsDir())) {
        return InstallProblem{kAssetsMissing, loader.assetsDir().string(), *why};
    }
    return std::nullopt;
}

std::optional<InstallProblem> installProblem(const host::Loader& loader) {
    if (auto problem = assetsProblem(loader)) {
        return problem;
    }
    const fs::path& scenes = loader.scenesDir();
    if (auto why = folderProblem(scenes)) {
        return InstallProblem{kScenesMissing, scenes.string(), *why};
    }
    const fs::path game = scenes / "game.json";
    std::error_code ec;
    if (!fs::exists(game, ec)) {
        return InstallProblem{kScenesMissing, game.string(), N_("There is no such file.")};
    }
    // A trial load of the first scene only: the scene is thrown away, and the text of a standard
    // exception becomes the detail line. Other scenes are not loaded here.
    try {
        (void)loader.load(loader.firstScene());
    } catch (const std::exception& e) {
        return InstallProblem{N_("The game's scenes cannot be read."), scenes.string(), e.what()};
    }
    return std::nullopt;
}

} // namespace app

// A game that cannot start says why: the install check names what is missing and where it looked.

#include "app/checks/InstallCheck.h"
#include "host/internal/Loader.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace testkit;

// Builds installs on disk that are broken in one way each, and checks what the install check
// reports about them. A row of the table holds a function that sets the scenes and assets paths,
// plus the words expected back. The test calls it on a fresh temporary folder, hands both paths to
// a loader and reads the problem that comes out. A last call on the unbroken fixtures must give no
// problem.
struct Broken {
    const char* name;
    /// Makes the broken folders under ROOT; gives the scenes and assets folders to use.
    void (*make)(const std::filesystem::path& root, std::filesystem::path& scenes,
                 std::filesystem::path& assets);
    const char* what;
    const char* detailHas;
};

void write(const std::filesystem::path& file, const std::string& text) {
    // The stream is a temporary, so the file is written out and closed when this statement ends,
    // before the loader looks at it. The parent folder must exist already.
    std::ofstream(file) << text;
}

const Broken kBroken[] = {
    {"no assets folder",
     [](const auto& root, auto& scenes, auto& assets) {
         // The scenes come from the fixtures, so the assets folder, which is not made here, is the
         // one thing wrong.
         scenes = fixtures() / "scenes";
         assets = root / "assets";
     },
     "The game's pictures and sounds are missing.", "There is no such folder."},
    {"assets is a file",
     [](const auto& root, auto& scenes, auto& assets) {
         scenes = fixtures() / "scenes";
         assets = root / "assets";
         write(assets, "not a folder");
     },
     "The game's pictures and sounds are missing.", "It is not a folder."},
    {"empty assets folder",
     [](const auto& root, auto& scenes, auto& assets) {
         scenes = fixtures() / "scenes";
         assets = root / "assets";
         std::filesystem::create_directories(assets);
     },
     "The game's pictures and sounds are missing.", "The folder is empty."},
    {"no scenes folder",
     [](const auto& root, auto& scenes, auto& assets) {
         scenes = root / "scenes";
         assets = fixtures() / "assets";
     },
     "The game's scenes are missing.", "There is no such folder."},
    {"no game.json",
     [](const auto& root, auto& scenes, auto& assets) {
         scenes = root / "scenes";
         assets = fixtures() / "assets";
         std::filesystem::create_directories(scenes);
         write(scenes / "house.json", R"({"objects": []})");
     },
     "The game's scenes are missing.", "There is no such file."},
    {"first scene missing",
     [](const auto& root, auto& scenes, auto& assets) {
         scenes = root / "scenes";
         assets = fixtures() / "assets";
         std::filesystem::create_directories(scenes);
         // Here `game.json` exists but names a first scene with no file, so the summary changes
         // from "missing" to "cannot be read".
         write(scenes / "game.json", R"({"first": "Nowhere"})");
     },
     "The game's scenes cannot be read.", "Nowhere.json"},
};

TEST(InstallCheckTest, NamesWhatIsMissingAndWhereItLooked) {
    for (const Broken& c : kBroken) {
        SCOPED_TRACE(c.name);
        TempDir root("install-check");
        std::filesystem::path scenes;
        std::filesystem::path assets;
        c.make(root.path(), scenes, assets);
        const auto problem = app::installProblem(host::Loader(scenes, assets));
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->what, c.what);
        // The intact half of the install lies in the fixtures, so a path under the temporary root
        // shows that the broken half was blamed.
        EXPECT_TRUE(problem->where.starts_with(root.path().string())) << problem->where;
        EXPECT_NE(problem->detail.find(c.detailHas), std::string::npos) << problem->detail;
        EXPECT_EQ(problem->lines().front(), "The game cannot start");
    }
    EXPECT_FALSE(app::installProblem(host::Loader(fixtures() / "scenes", fixtures() / "assets")))
        << "the fixtures are a whole install";
}

} // namespace

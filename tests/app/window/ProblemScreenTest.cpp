// A game that cannot start says why: the window shows what the install check found on one plain
// screen instead of placeholder pictures, in the language in use.

#include "support/WindowTest.h"

#include "app/checks/InstallCheck.h"
#include "host/Words.h"

namespace {

using namespace testkit;

// The assets path lies in a fresh temporary folder where nothing creates it, so startGame() has to
// fail before a scene is loaded.
TEST(ProblemScreenTest, AMissingAssetsFolderShowsOnePlainScreenOfWords) {
    TempDir data("problem-screen-data");
    app::WindowSetup setup = setupFor(data.path());
    setup.options.assetsDir = data.path() / "no-such-assets";
    app::WindowFrontEnd frontEnd(setup);
    EXPECT_FALSE(frontEnd.startGame());
    ASSERT_TRUE(frontEnd.problemScreen().showing());
    // The order is fixed: 0 the title, 1 what is wrong, 2 the lead-in to the folder, 3 the folder,
    // 4 the system's reason, 5 the advice.
    const auto& lines = frontEnd.problemScreen().problem()->lines();
    EXPECT_EQ(lines[1], "The game's pictures and sounds are missing.");
    EXPECT_EQ(lines[3], setup.options.assetsDir.string());
    EXPECT_EQ(frontEnd.engine().sceneName(), "") << "no scene runs behind it";
    frontEnd.frame();

    const app::SurfacePtr shot = frontEnd.capture();
    ASSERT_TRUE(shot);
    const Rgb paper{app::ProblemScreen::kPaper.r, app::ProblemScreen::kPaper.g, app::ProblemScreen::kPaper.b};
    int papers = 0;
    int inks = 0;
    int others = 0;
    // Every second pixel each way is enough here, so the counts are of samples: 500 inks stand for
    // roughly 2000 pixels.
    for (int y = 0; y < shot->h; y += 2) {
        for (int x = 0; x < shot->w; x += 2) {
            const Rgb c = pixel(shot.get(), x, y);
            if (c == paper) {
                ++papers;
            } else if (c.r < 120 && c.g < 120 && c.b < 120) {
                ++inks;
            } else {
                // Blended letter edges and coloured words land here and count against the paper's
                // nine tenths.
                ++others;
            }
        }
    }
    const int all = papers + inks + others;
    EXPECT_GT(papers, all * 9 / 10) << "a plain screen";
    EXPECT_GT(inks, 500) << "with words on it";
    // Where the words are: the title's band, the folder's band, and nothing at the very top.
    auto inkIn = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < shot->w; ++x) {
                const Rgb c = pixel(shot.get(), x, y);
                // Looser than the ink test above, so that reddish words count too: (180, 60, 50)
                // is ink here but fell among the others there.
                n += (c.r < 200 && c.g < 120) ? 1 : 0;
            }
        }
        return n;
    };
    // The bands are fixed rows of the capture, the end row left out, so moving the screen's text
    // means changing them.
    EXPECT_GT(inkIn(120, 180), 1000) << "the title";
    EXPECT_GT(inkIn(375, 405), 500) << "the folder it looked in";
    EXPECT_EQ(inkIn(0, 60), 0);

    // Presses and keys go nowhere; the screen stays.
    pushMouse(frontEnd.window(), SDL_MOUSEBUTTONDOWN, 640, 360);
    pushMouse(frontEnd.window(), SDL_MOUSEBUTTONUP, 640, 360);
    // The presses only wait in SDL's queue until this call, so the screen is asked about after it.
    EXPECT_TRUE(frontEnd.pumpEvents());
    EXPECT_TRUE(frontEnd.problemScreen().showing());
}

} // namespace

TEST(ProblemScreenTest, TheScreensWordsAreInTheLanguageInUseWithTheSystemsReasonInTheirPlace) {
    // The reason is a pattern and its filling, kept apart so that the sentence can be translated
    // while the system's own text stays as it came.
    const app::InstallProblem problem{"The game's pictures and sounds are missing.", "/opt/playtown/assets",
                                      "It cannot be read: %s.", "Permission denied"};
    EXPECT_EQ(problem.lines()[4], "It cannot be read: Permission denied.");
    // The one-line form leaves out the title and the advice.
    EXPECT_EQ(
        problem.oneLine(),
        "The game's pictures and sounds are missing. It looked in /opt/playtown/assets. It cannot be read: "
        "Permission denied.");
    const host::Language& german = *host::Words::find("de");
    const auto lines =
        problem.lines([&](std::string_view s) { return std::string(host::Words::translate(german, s)); });
    // The folder and Permission denied come through unchanged.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Das Spiel kann nicht starten", "Die Bilder und T\u00f6ne des Spiels fehlen.",
                         "Gesucht wurde in:", "/opt/playtown/assets",
                         "Er kann nicht gelesen werden: Permission denied.",
                         "Wenn Sie das Spiel neu installieren, kommen die fehlenden Dateien zur\u00fcck."}));
}

// The game's own scenes drawn after scenarios of the suite, read at screen points: the grown-ups'
// corner over the football a child moved before it opened, and the baby let go last in front of
// the girl and the boy let go at the same spot.

#include "support/WindowTest.h"

#include <fstream>
#include <sstream>

namespace {

using namespace testkit;

/// The last frame of scenario NAME (tests/scenarios/NAME.txt) played over the game's scenes, up to
/// the first line that begins with STOP (all of it when STOP is empty).
app::SurfacePtr afterScenario(const std::string& name, const std::filesystem::path& data,
                              const std::string& stop = {}) {
    app::WindowSetup s = setupFor(data);
    s.options.scenesDir = game() / "scenes";
    s.options.assetsDir = game() / "assets";
    s.scripted = true;
    s.gateSeed.reset(); // the runner's own seed: the sums the scenario answers
    app::WindowFrontEnd frontEnd(s);
    std::ifstream file(game() / "tests" / "scenarios" / (name + ".txt"));
    std::stringstream script;
    for (std::string line; std::getline(file, line);) {
        if (!stop.empty() && line.starts_with(stop)) {
            break;
        }
        script << line << '\n';
    }
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(frontEnd.runScript(script, name, out, err), 0) << err.str();
    return frontEnd.capture();
}

TEST(TownScreenshotTest, TheCornerIsDrawnOverTheFootballMovedBeforeItOpened) {
    TempDir data{"town-corner"};
    const app::SurfacePtr shot = afterScenario("hands_grownups_on_top", data.path(), "swipe 900 602");
    ASSERT_TRUE(shot);
    const Rgb card = pixel(shot.get(), 760, 602);
    EXPECT_EQ(pixel(shot.get(), 900, 602), card) << "where the football lies, the corner's card";
    EXPECT_EQ(pixel(shot.get(), 900, 590), card);
}

TEST(TownScreenshotTest, TheBabyLetGoLastIsDrawnInFrontOfTheGirlAndTheBoy) {
    TempDir data{"town-front"};
    const app::SurfacePtr shot = afterScenario("hands_last_let_go_in_front", data.path(), "swipe 895 560");
    ASSERT_TRUE(shot);
    const Rgb body = pixel(shot.get(), 893, 605);
    EXPECT_GT(body.b, body.r + 30) << "the baby's blue suit, over the girl's pink dress: " << body;
}

} // namespace

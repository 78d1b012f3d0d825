// Pictures made ready ahead: once the window has had its frames to get every scene's pictures
// ready, going through a door draws the next scene without making any picture, at the sizes it
// shows them at, hidden parts included, and those pictures stay ready however long the child
// plays elsewhere. The scenes are built ahead too: a door only starts the next one, and the one
// left is built again for the way back.

#include "support/WindowTest.h"

#include <fstream>

namespace {

using namespace testkit;

void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

/// An object of a scene with a picture of SIZE canvas units.
std::string pictured(const std::string& name, const std::string& picture, int size, bool active = true) {
    return R"({"name": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "components": {"image": {"picture": ")" + picture + R"(", "size": [)" + std::to_string(size) +
           ", " + std::to_string(size) + "]}}}";
}

std::string scene(const std::string& objects) {
    return R"({"objects": [{"name": "Canvas", "scale": [0.0074074, 0.0074074, 1], "children": [)" + objects +
           "]}]}";
}

TEST(PicturesAheadTest, ADoorDrawsTheNextSceneWithNothingLeftToMake) {
    TempDir data{"pictures-ahead"};
    TempDir scenes{"pictures-ahead-scenes"};
    write(scenes.path() / "game.json", R"({"first": "one"})");
    write(scenes.path() / "one.json", scene(pictured("kid", "window/kid.svg", 200)));
    // The same picture larger, another, one under an inactive panel, and a PNG.
    write(scenes.path() / "two.json",
          scene(pictured("big", "window/kid.svg", 900) + ", " + pictured("tone", "window/two_tone.svg", 300) +
                R"(, {"name": "panel", "active": false, "children": [)" +
                pictured("hidden", "window/white.svg", 500) + "]}, " +
                pictured("red", "window/red.png", 100)));
    write(scenes.path() / "broken.json", "{ not a scene");

    app::WindowSetup setup = setupFor(data.path());
    setup.options.scenesDir = scenes.path();
    app::WindowFrontEnd window(setup);
    ASSERT_TRUE(window.engine().loadScene("one"));
    window.frame();
    window.present();
    int steps = 0;
    while (window.prepareAhead() && steps < 100) {
        ++steps;
    }
    ASSERT_FALSE(window.prepareAhead()) << "still not ready after " << steps << " steps";
    const std::uint64_t made = window.renderer().picturesMade();

    // Both scenes were built ahead too; the door only starts the second, and the first is built
    // again for the way back.
    EXPECT_TRUE(window.engine().builtAhead("one"));
    EXPECT_TRUE(window.engine().builtAhead("two"));
    EXPECT_FALSE(window.engine().builtAhead("broken"));
    ASSERT_TRUE(window.engine().loadScene("two"));
    EXPECT_FALSE(window.engine().builtAhead("two"));
    window.frame();
    window.present();
    window.engine().find("panel")->setActive(true);
    window.present();
    EXPECT_EQ(window.renderer().picturesMade(), made);
    for (int f = 0; f < 10 && window.prepareAhead(); ++f) {
    }
    EXPECT_TRUE(window.engine().builtAhead("one"));
    EXPECT_FALSE(window.engine().builtAhead("two")); // on screen

    // Long in the first scene again: the second's pictures are still there when it comes back.
    ASSERT_TRUE(window.engine().loadScene("one"));
    EXPECT_FALSE(window.engine().builtAhead("one"));
    for (int f = 0; f < 10 && window.prepareAhead(); ++f) {
    }
    EXPECT_TRUE(window.engine().builtAhead("two")); // the scene left, built again
    for (int f = 0; f < 800; ++f) {
        window.present();
    }
    ASSERT_TRUE(window.engine().loadScene("two"));
    window.present();
    EXPECT_EQ(window.renderer().picturesMade(), made);
}

} // namespace

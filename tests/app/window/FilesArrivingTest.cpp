// A game whose files are still arriving (a page fetching what its first scene does not need while
// the child plays): a door waits behind the loading screen until they are all in and then opens;
// nothing is built ahead from files not there yet; a picture asked for early is drawn once its
// file comes; and a game in Japanese keeps its first picture back until its face has come.

#include "support/WindowTest.h"

#include <fstream>

namespace {

using namespace testkit;
namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string scene(const std::string& picture) {
    return R"({"objects": [{"name": "Canvas", "scale": [0.0074074, 0.0074074, 1], "children": [
        {"name": "kid", "components": {"image": {"picture": ")" +
           picture + R"(", "size": [400, 400]}}}]}]})";
}

class FilesArrivingTest : public ::testing::Test {
protected:
    FilesArrivingTest() {
        write(scenes_.path() / "game.json", R"({"first": "one"})");
        write(scenes_.path() / "one.json", scene("window/kid.svg"));
        write(scenes_.path() / "two.json", scene("late/red.png"));
        fs::create_directories(assets_.path() / "window");
        fs::copy_file(fixtures() / "assets" / "window" / "kid.svg", assets_.path() / "window" / "kid.svg");
    }
    app::WindowSetup setup() const {
        app::WindowSetup s = setupFor(data_.path());
        s.options.scenesDir = scenes_.path();
        s.options.assetsDir = assets_.path();
        return s;
    }
    /// The file a page would write as it comes.
    void arrive() const {
        fs::create_directories(assets_.path() / "late");
        fs::copy_file(fixtures() / "assets" / "window" / "red.png", assets_.path() / "late" / "red.png");
    }

    TempDir data_{"files-arriving"};
    TempDir scenes_{"files-arriving-scenes"};
    TempDir assets_{"files-arriving-assets"};
};

TEST_F(FilesArrivingTest, ADoorWaitsBehindTheLoadingScreenUntilTheFilesAreIn) {
    app::WindowFrontEnd window(setup());
    window.setFilesArriving(true);
    ASSERT_TRUE(window.engine().loadScene("one"));
    window.frame();
    window.present();
    for (int i = 0; i < 20; ++i) {
        window.prepareAhead();
    }
    EXPECT_FALSE(window.engine().builtAhead("two")) << "built ahead from files not all in";

    window.engine().requestScene("two");
    window.frame();
    EXPECT_EQ(window.engine().sceneName(), "one");
    ASSERT_NE(window.engine().sceneWaiting(), nullptr);
    EXPECT_EQ(*window.engine().sceneWaiting(), "two");
    EXPECT_TRUE(window.presentDue()) << "the loading screen coming up is a change to show";
    const app::SurfacePtr waiting = window.capture();
    ASSERT_TRUE(waiting);
    EXPECT_TRUE(near(pixel(waiting.get(), 20, 20),
                     {app::LoadingScreen::kSky.r, app::LoadingScreen::kSky.g, app::LoadingScreen::kSky.b},
                     2));
    window.present();
    window.frame();
    EXPECT_FALSE(window.presentDue()) << "a loading screen that only waits is still";
    // Seconds on, still waiting: the door opens on the files, not on a clock.
    for (int f = 0; f < 300; ++f) {
        window.frame();
    }
    EXPECT_EQ(window.engine().sceneName(), "one");

    arrive();
    window.setFilesArriving(false);
    EXPECT_EQ(window.engine().sceneWaiting(), nullptr);
    window.frame();
    EXPECT_EQ(window.engine().sceneName(), "two");
    const app::SurfacePtr shown = window.capture();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(near(pixel(shown.get(), 640, 360), {255, 0, 0}, 8)) << pixel(shown.get(), 640, 360);
}

TEST_F(FilesArrivingTest, APictureAskedForBeforeItsFileCameIsDrawnOnceItHas) {
    write(scenes_.path() / "one.json", scene("late/red.png"));
    app::WindowFrontEnd window(setup());
    window.setFilesArriving(true);
    ASSERT_TRUE(window.engine().loadScene("one"));
    window.frame();
    const app::SurfacePtr early = window.capture();
    ASSERT_TRUE(early);
    EXPECT_FALSE(near(pixel(early.get(), 640, 360), {255, 0, 0}, 8));

    arrive();
    window.setFilesArriving(false);
    EXPECT_TRUE(window.presentDue());
    window.frame();
    const app::SurfacePtr late = window.capture();
    ASSERT_TRUE(late);
    EXPECT_TRUE(near(pixel(late.get(), 640, 360), {255, 0, 0}, 8)) << pixel(late.get(), 640, 360);
}

TEST_F(FilesArrivingTest, AGameInJapaneseIsShownOnceItsFaceHasCome) {
    struct Case {
        const char* language;
        bool readyBeforeTheFace;
    };
    // The build's own cut of the face, beside the program.
    const fs::path face =
        fs::path(PLAYTOWN_BINARY).parent_path() / "share" / "playtown" / "fonts" / "PlaytownCJK-JP.ttf";
    ASSERT_TRUE(fs::exists(face)) << face;
    for (const Case c : {Case{"en", true}, Case{"de", true}, Case{"ja", false}}) {
        SCOPED_TRACE(c.language);
        fs::remove_all(assets_.path() / "fonts");
        app::WindowSetup s = setup();
        s.options.languages = {c.language};
        app::WindowFrontEnd window(s);
        window.setFilesArriving(true);
        EXPECT_EQ(window.readyToShow(), c.readyBeforeTheFace);
        fs::create_directories(assets_.path() / "fonts");
        fs::copy_file(face, assets_.path() / "fonts" / "PlaytownCJK-JP.ttf");
        EXPECT_TRUE(window.readyToShow()) << "the face came, the rest still coming";
        EXPECT_EQ(window.renderer().hasFace(app::TextFace::Japanese), !c.readyBeforeTheFace);
        window.setFilesArriving(false);
        EXPECT_TRUE(window.renderer().hasFace(app::TextFace::Japanese)) << "opened once all are in";
    }
}

} // namespace

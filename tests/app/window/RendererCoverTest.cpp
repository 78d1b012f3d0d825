// A picture drawn opaque over the whole view hides what is drawn before it: that is neither drawn
// nor rasterised (a loading panel over a scene's first frame makes only its own pictures), the
// frame looks the same, and the hidden pictures come back when the cover goes. A cover with
// transparent parts, or one shown through a tint, hides nothing.

#include "support/WindowTest.h"

#include <fstream>

namespace {

using namespace testkit;

void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

/// A picture of the view's shape in one colour: all of it, or only its right half (the rest
/// transparent).
std::string svg(const std::string& color, bool whole) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="90" viewBox="0 0 160 90"><rect x=")" +
           std::string(whole ? "0" : "80") + R"(" width=")" + (whole ? "160" : "80") +
           R"(" height="90" fill=")" + color + R"("/></svg>)";
}

/// A scene of a red square near the left edge under a cover of PICTURE over the whole view
/// (2400 x 1350 canvas units), tinted with ALPHA.
std::string scene(const std::string& picture, double alpha) {
    return R"({"objects": [{"name": "Canvas", "scale": [0.0074074, 0.0074074, 1], "children": [
        {"name": "square", "position": [-1000, 0, 0], "components": {"image": {"picture": "red.svg", "size": [300, 300]}}},
        {"name": "cover", "components": {"image": {"picture": ")" +
           picture + R"(", "size": [2400, 1350], "color": [1, 1, 1, )" + std::to_string(alpha) +
           R"(]}}}]}]})";
}

TEST(RendererCoverTest, AnOpaquePictureOverTheViewHidesWhatIsUnderIt) {
    TempDir data{"cover-data"};
    TempDir files{"cover-files"};
    write(files.path() / "assets" / "red.svg", svg("#ff0000", true));
    write(files.path() / "assets" / "wide.svg", svg("#0000ff", true));
    write(files.path() / "assets" / "half.svg", svg("#0000ff", false));
    write(files.path() / "scenes" / "game.json", R"({"first": "wide"})");
    write(files.path() / "scenes" / "wide.json", scene("wide.svg", 1));
    write(files.path() / "scenes" / "half.json", scene("half.svg", 1));
    write(files.path() / "scenes" / "tinted.json", scene("wide.svg", 0.5));

    struct Case {
        const char* scene;
        bool hides;
    };
    for (const Case c : {Case{"wide", true}, Case{"half", false}, Case{"tinted", false}}) {
        SCOPED_TRACE(c.scene);
        app::WindowSetup setup = setupFor(data.path());
        setup.options.scenesDir = files.path() / "scenes";
        setup.options.assetsDir = files.path() / "assets";
        app::WindowFrontEnd window(setup);
        ASSERT_TRUE(window.engine().loadScene(c.scene));
        window.frame();
        app::SurfacePtr shot = window.capture();
        ASSERT_NE(shot, nullptr);
        // The cover alone, or the square too.
        EXPECT_EQ(window.renderer().picturesMade(), c.hides ? 1U : 2U);
        const Rgb square = pixel(shot.get(), 640 - 1000 * 1280 / 2400, 360);
        if (c.hides) {
            EXPECT_EQ(square, (Rgb{0, 0, 255}));
            // The cover goes: the square shows.
            window.engine().find("cover")->setActive(false);
            shot = window.capture();
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(window.renderer().picturesMade(), 2U);
            EXPECT_EQ(pixel(shot.get(), 640 - 1000 * 1280 / 2400, 360), (Rgb{255, 0, 0}));
        } else {
            EXPECT_GT(square.r, 100) << square; // the square shows through
        }
    }
}

} // namespace

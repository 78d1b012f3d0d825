// The frame as the view shows it, on a fixture scene whose layout puts known colours at known
// points: drawing order, tint and alpha, SVG and PNG pictures turned and flipped, texts, the
// placeholder of a missing picture, kept roots over the scene, and the letterbox bars of a
// window whose shape is not the view's.

#include "support/WindowTest.h"

#include <algorithm>

namespace {

using namespace testkit;

// Loads fixture scenes into a front end within the test process, captures frames and reads single
// pixels from them. Points are given in canvas units and go through canvasToScreen before a pixel
// is read. Both fixtures load their scene in SetUp; tests that need another state change it
// through the engine and capture again, since a captured surface shows only the moment it was
// taken. The letterbox test builds its own front end for each window size and compares the window
// with the view inside it.
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0},
    kWhite{255, 255, 255}, kBlack{0, 0, 0}, kCyan{0, 255, 255};

class ScreenshotLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        frontEnd = std::make_unique<app::WindowFrontEnd>(setupFor(data.path()));
        ASSERT_TRUE(frontEnd->engine().loadScene("window_layout")) << *frontEnd->engine().takeLoadError();
    }
    // Declared before frontEnd, so it is destroyed after it: the front end is gone before the
    // directory it was set up with.
    TempDir data{"window-layout"};
    std::unique_ptr<app::WindowFrontEnd> frontEnd;
};

TEST_F(ScreenshotLayoutTest, KnownPointsHaveTheColoursTheLayoutPutsThere) {
    const app::SurfacePtr shot = frontEnd->capture();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->w, 1280);
    ASSERT_EQ(shot->h, 720);
    struct Case {
        const char* what;
        double canvasX, canvasY;
        Rgb want;
        int tolerance;
    };
    // Opaque colours must match exactly, with tolerance 0. Blended and tinted ones may be off by
    // rounding: white at half alpha over black is 255 * 0.5 = 127.5, so 128 is expected, give or
    // take 3.
    const Case cases[] = {
        {"the view's background, where nothing is (an inactive cover draws nothing)", -1100, -600,
         kBackground, 0},
        {"the first sibling, alone", -700, 0, kGreen, 0},
        {"a child over its parent", -530, 0, kBlue, 0},
        {"the next sibling over the earlier sibling's child", -470, 0, kRed, 0},
        {"a canvas child over a scene root drawn before the canvas", -400, 0, kRed, 0},
        {"white at half alpha over black", 450, 0, {128, 128, 128}, 3},
        {"the black beyond the white", 560, 0, kBlack, 0},
        {"an SVG's left half", -70, 400, kBlue, 0},
        {"an SVG's right half", 70, 400, kYellow, 0},
        {"the SVG turned half round: left", -70, 150, kYellow, 0},
        {"the SVG turned half round: right", 70, 150, kBlue, 0},
        {"the SVG mirrored by a negative scale: left", -70, -100, kYellow, 0},
        {"the SVG mirrored by a negative scale: right", 70, -100, kBlue, 0},
        {"a white SVG tinted orange", 0, -350, {255, 128, 0}, 2},
        {"a PNG", 300, -350, kRed, 0},
        {"the child of an object whose image is off", 900, 400, kWhite, 0},
    };
    for (const Case& c : cases) {
        const host::Vec2 p = canvasToScreen(c.canvasX, c.canvasY);
        const Rgb got = pixel(shot.get(), static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_TRUE(near(got, c.want, c.tolerance)) << c.what << ": got " << got << ", want " << c.want;
    }
}

TEST_F(ScreenshotLayoutTest, TextIsDrawnOverItsParentsPicture) {
    const app::SurfacePtr shot = frontEnd->capture();
    ASSERT_TRUE(shot);
    // The label's box is 300 x 150 canvas units; "Hi" at 100 units stands in its middle.
    const host::Vec2 centre = canvasToScreen(900, -100);
    // Counts dark pixels in an 80 x 60 block around the label's middle, 4800 in all. More than 150
    // shows that strokes were drawn, and fewer than 2400 that they are not a filled box.
    int dark = 0;
    for (int y = static_cast<int>(centre.y) - 30; y < centre.y + 30; ++y) {
        for (int x = static_cast<int>(centre.x) - 40; x < centre.x + 40; ++x) {
            const Rgb c = pixel(shot.get(), x, y);
            dark += (c.r < 80 && c.g < 80 && c.b < 80) ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 150) << "the text's strokes";
    EXPECT_LT(dark, 80 * 60 / 2) << "the text, not a dark box";
    // The box reaches 150 units to the side and 75 up from its middle, so this point lies 10 units
    // inside two of its edges, clear of the text, where the parent's white must show.
    const host::Vec2 corner = canvasToScreen(900 - 140, -100 + 65);
    EXPECT_EQ(pixel(shot.get(), static_cast<int>(corner.x), static_cast<int>(corner.y)), kWhite);
}

TEST_F(ScreenshotLayoutTest, AMissingPictureIsAPlaceholderAndOneLogLine) {
    // Drawing the frame twice is what gives the log count below its meaning: the second drawing
    // must not add another line.
    frontEnd->capture();
    const app::SurfacePtr shot = frontEnd->capture();
    ASSERT_TRUE(shot);
    const host::Vec2 c = canvasToScreen(600, -350);
    int magenta = 0;
    int dark = 0;
    for (int y = static_cast<int>(c.y) - 30; y < c.y + 30; ++y) {
        for (int x = static_cast<int>(c.x) - 30; x < c.x + 30; ++x) {
            const Rgb p = pixel(shot.get(), x, y);
            magenta += p == Rgb{255, 0, 255} ? 1 : 0;
            dark += p == Rgb{24, 24, 24} ? 1 : 0;
        }
    }
    // The block holds 60 x 60 = 3600 pixels, so both of the placeholder's colours must cover a
    // good part of it; a plain square of either one would fail.
    EXPECT_GT(magenta, 500);
    EXPECT_GT(dark, 500);
    const auto lines = frontEnd->engine().log().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Missing picture: window/nothere.svg"), 1);
}

TEST_F(ScreenshotLayoutTest, KeptRootsAreDrawnAfterTheScene) {
    host::Engine& engine = frontEnd->engine();
    const host::Vec2 p = canvasToScreen(-400, 0);
    EXPECT_EQ(pixel(frontEnd->capture().get(), int(p.x), int(p.y)), kRed);
    engine.keep(*engine.find("KeptBox"));
    // The temporary surface lives until the end of the full statement, long enough for pixel() to
    // read it. The new capture is needed to see the effect of keep().
    EXPECT_EQ(pixel(frontEnd->capture().get(), int(p.x), int(p.y)), kCyan);
}

TEST(ScreenshotLetterboxTest, TheViewKeepsItsShapeInAnyWindowWithBlackBarsAround) {
    struct Case {
        int width, height;
        double scale;   ///< window pixels per view pixel
        int barX, barY; ///< size of the bars left and right, top and bottom
    };
    // The view is 1280 x 720 and is scaled by the smaller of the two ratios. At 960 x 720 that is
    // 960 / 1280 = 0.75, so the view is 540 high and leaves (720 - 540) / 2 = 90 above and below.
    // At 1600 x 720 the height limits it to 1.0, which leaves (1600 - 1280) / 2 = 160 at each
    // side.
    const Case cases[] = {{1600, 720, 1.0, 160, 0}, {960, 720, 0.75, 0, 90}, {1280, 720, 1.0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        TempDir data("window-letterbox");
        app::WindowFrontEnd frontEnd(setupFor(data.path(), nullptr, c.width, c.height));
        ASSERT_TRUE(frontEnd.engine().loadScene("window_layout"));
        const app::SurfacePtr window = frontEnd.captureWindow();
        ASSERT_TRUE(window);
        ASSERT_EQ(window->w, c.width);
        ASSERT_EQ(window->h, c.height);
        // Without a bar there is nothing to probe, and width - 0 would be one column past the
        // surface's last.
        if (c.barX > 0) {
            EXPECT_EQ(pixel(window.get(), c.barX / 2, c.height / 2), kBlack);
            EXPECT_EQ(pixel(window.get(), c.width - c.barX / 2, c.height / 2), kBlack);
        }
        if (c.barY > 0) {
            EXPECT_EQ(pixel(window.get(), c.width / 2, c.barY / 2), kBlack);
            EXPECT_EQ(pixel(window.get(), c.width / 2, c.height - c.barY / 2), kBlack);
        }
        // Maps a canvas point to the view, then scales it and shifts it past the bars. For canvas
        // x -700 the view's x is about 266.7, which in the 960 wide window becomes 0 + 266.7 *
        // 0.75 = 200.
        auto at = [&](double canvasX, double canvasY) {
            const host::Vec2 v = canvasToScreen(canvasX, canvasY);
            return pixel(window.get(), static_cast<int>(c.barX + v.x * c.scale),
                         static_cast<int>(c.barY + v.y * c.scale));
        };
        EXPECT_EQ(at(-700, 0), kGreen);
        EXPECT_EQ(at(-530, 0), kBlue);
        EXPECT_EQ(at(-1150, -620), kBackground) << "the view's corner is the view, not a bar";
        // A screenshot is the view itself, whatever the window.
        const host::Vec2 v = canvasToScreen(-700, 0);
        EXPECT_EQ(pixel(frontEnd.capture().get(), int(v.x), int(v.y)), kGreen);
    }
}

} // namespace

// Drawing order beyond the siblings' own: an object of a higher layer over everything of the
// scene drawn after it, and a thing a finger carried in front of its siblings until it gets
// another parent. Presses follow what is drawn on top.
class DrawingOrderTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can count on a loaded
    // scene.
    void SetUp() override {
        frontEnd = std::make_unique<app::WindowFrontEnd>(setupFor(data.path()));
        ASSERT_TRUE(frontEnd->engine().loadScene("window_front")) << *frontEnd->engine().takeLoadError();
    }
    // Captures a new frame on each call, so the colour reflects whatever the test has changed so
    // far.
    [[nodiscard]] Rgb at(double canvasX, double canvasY) const {
        const app::SurfacePtr shot = frontEnd->capture();
        const host::Vec2 p = canvasToScreen(canvasX, canvasY);
        return pixel(shot.get(), static_cast<int>(p.x), static_cast<int>(p.y));
    }
    /// A finger picks up what is at canvas (X, Y) and lets it go where it took it.
    void carry(double canvasX, double canvasY) {
        host::Input& input = frontEnd->engine().input();
        const host::Vec2 p = canvasToScreen(canvasX, canvasY);
        // A failed assertion returns from carry() only; the calling test goes on and its colour
        // checks then fail as well.
        ASSERT_TRUE(input.pointerDown(1, p));
        input.pointerMove(1, p);
        input.pointerUp(1);
    }
    TempDir data{"window-front"};
    std::unique_ptr<app::WindowFrontEnd> frontEnd;
};

TEST_F(DrawingOrderTest, AHigherLayerIsDrawnOverWhatComesAfterItAndTakesItsPresses) {
    EXPECT_EQ(at(600, 0), kYellow) << "the layered square, though its sibling comes after it";
    EXPECT_EQ(at(820, 0), kBlue) << "the later sibling where the layered one does not reach";
    host::Engine& engine = frontEnd->engine();
    const host::Vec2 centre = canvasToScreen(600, 0);
    // The tap must return the layered object itself, and the press count below confirms that the
    // sibling under it got nothing.
    EXPECT_EQ(engine.input().tap(centre), engine.find("corner"));
    EXPECT_EQ(follower(engine, "late").presses, 0);
    EXPECT_EQ(engine.input().hitDrag(centre), nullptr) << "no drag reaches through the layer";
}

TEST_F(DrawingOrderTest, TheThingLastCarriedIsInFrontOfItsSiblingsUntilItGetsAnotherParent) {
    host::Engine& engine = frontEnd->engine();
    host::Object& red = *engine.find("red");
    // The baseline: this point lies where the red and green squares overlap, so its colour tells
    // which of the two is in front.
    ASSERT_EQ(at(-525, 0), kGreen) << "the later sibling first";

    carry(-600, 0);
    EXPECT_EQ(at(-525, 0), kRed) << "carried and let go: in front";
    EXPECT_EQ(red.siblingIndex(), 0) << "without moving among its siblings";
    EXPECT_EQ(engine.input().hitDrag(canvasToScreen(-525, 0)), &red) << "and the finger finds it there";

    // Picks up the green square at a point away from the overlap. Both squares have now been
    // carried, and the later carry wins.
    carry(-450, 0);
    EXPECT_EQ(at(-525, 0), kGreen) << "the one carried after it comes in front of it";

    carry(-600, 0);
    ASSERT_EQ(at(-525, 0), kRed);
    // Going to another parent and back clears the red square's stamp and appends it as the last
    // child, so its index goes from 0 to 1. Sibling order alone would now put it in front, but the
    // green square keeps the stamp from its own carry and stays above.
    red.setParent(engine.find("Seat"));
    red.setParent(engine.find("Things"));
    EXPECT_EQ(red.frontStamp(), 0U) << "a new parent draws it where its place among its siblings puts it";
    EXPECT_EQ(red.siblingIndex(), 1) << "the last of its siblings";
    EXPECT_EQ(at(-525, 0), kGreen) << "yet behind the one still raised, carried before it";
}

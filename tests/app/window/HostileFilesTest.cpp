// Hostile scene files, pictures and texts: each class the loader refuses gets its one message, and
// what it lets through (numbers at the edge of its bounds) survives a physics frame and a drawn
// frame in the real window on the offscreen driver.

#include "support/WindowTest.h"

#include "app/window/RenderParticles.h"

#include "host/Log.h"
#include "host/internal/Engine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using testkit::TempDir;

/// One object named A with the given components, as a scene file.
std::string withComponents(const std::string& components, const std::string& more = "") {
    return R"({"objects": [{"name": "A")" + more + R"(, "components": {)" + components + "}}]}";
}

std::string repeated(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += s;
    }
    return out;
}

/// A template chain of N templates, each based on the next.
std::string templateChain(int n) {
    std::string t = R"({"templates": {)";
    for (int i = 0; i < n; ++i) {
        t += (i > 0 ? "," : "") + std::string(R"("t)") + std::to_string(i) + R"(": {)" +
             (i + 1 < n ? R"("use": "t)" + std::to_string(i + 1) + "\"" : R"("tag": "end")") + "}";
    }
    return t + R"(}, "objects": [{"name": "A", "use": "t0"}]})";
}

void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// A PNG header that declares W x H pixels, with nothing to decode behind it.
std::string pngDeclaring(std::uint32_t w, std::uint32_t h) {
    std::string s = "\x89PNG\r\n\x1a\n";
    s += std::string("\0\0\0\x0dIHDR", 8);
    for (const std::uint32_t v : {w, h}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            s += static_cast<char>((v >> static_cast<unsigned>(shift)) & 0xFFU);
        }
    }
    return s + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

class HostileFilesTest : public ::testing::Test {
protected:
    TempDir dir_{"hostile"};
    std::filesystem::path scenes() const { return dir_.path() / "scenes"; }
    std::filesystem::path assets() const { return dir_.path() / "assets"; }

    std::unique_ptr<app::WindowFrontEnd> window() {
        app::WindowSetup s = testkit::setupFor(dir_.path() / "data");
        s.options.scenesDir = scenes();
        s.options.assetsDir = assets();
        return std::make_unique<app::WindowFrontEnd>(s);
    }
};

TEST_F(HostileFilesTest, EachHostileClassGetsItsMessageAndFramesGoOn) {
    // One row per kind of hostile file. A file the loader refuses gets its one line and the game
    // stays where it was; one it lets through (pictures are checked only when drawn) loads, runs
    // physics frames and drawn frames, and its message is in the log. Either way frames go on.
    struct Row {
        const char* what;
        std::string scene;
        std::vector<std::pair<std::string, std::string>> pictures; ///< asset name, contents
        bool refused;
        std::string message; ///< the start of the load error after the file's name, or a log line
    };
    const auto refused = [](const char* what, std::string scene, std::string message) {
        return Row{what, std::move(scene), {}, true, std::move(message)};
    };
    /// Loaded and drawn: MESSAGE is in the log, or, left empty, no picture goes undrawn.
    const auto drawn = [](const char* what, std::string scene,
                          std::vector<std::pair<std::string, std::string>> pictures, std::string message) {
        return Row{what, std::move(scene), std::move(pictures), false, std::move(message)};
    };
    const auto picture = [](const std::string& name) {
        return R"({"objects": [{"name": "P", "components": {"image": {"picture": ")" + name +
               R"(", "size": [1280, 720]}}}]})";
    };
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)";
    const std::vector<Row> rows = {
        refused("a box of astronomical size", withComponents(R"("box": {"size": [1e30, 1]})"),
                "A.components.box.size[0]: 1e+30 is out of bounds: expected a number from 0.01 to 100000"),
        refused(
            "a circle of astronomical size", withComponents(R"("circle": {"radius": 3.4e38}, "body": {})"),
            "A.components.circle.radius: 3.4e+38 is out of bounds: expected a number from 0.01 to 100000"),
        refused("a circle of no size", withComponents(R"("circle": {"radius": 1e-9})"),
                "A.components.circle.radius: 1e-09 is out of bounds"),
        refused("a box far off its body",
                withComponents(R"("box": {"size": [1, 1], "offset": [500, 0]}, "body": {})"),
                "A.components.box.offset: a collider's offset is at most 100 times its size"),
        drawn("a collider grown past what physics takes by its parents' scales: it touches nothing",
              R"({"objects": [{"name": "a", "scale": [10000, 10000, 1], "children": [{"name": "b",
                  "scale": [10000, 10000, 1], "children": [{"name": "c", "scale": [10000, 10000, 1],
                  "components": {"box": {"size": [100000, 100000]}, "body": {}}}]}]}]})",
              {}, ""),
        refused("a number past any double", withComponents(R"("box": {"size": [1e999, 1]})"),
                "/: not valid JSON: number overflow"),
        refused("a position off the world", R"({"objects": [{"name": "A", "position": [0, -4e15, 0]}]})",
                "A.position[1]: -4e+15 is out of bounds: expected a number from -100000 to 100000"),
        refused("a scale of nothing", R"({"objects": [{"name": "A", "scale": [1, 0, 1]}]})",
                "A.scale[1]: 0 is out of bounds"),
        refused(
            "an event at a huge negative time in a looping state",
            withComponents(
                R"("animator": {"states": {"s": {"loop": true, "events": [{"t": -1e300, "method": "M"}]}}})"),
            "A.components.animator.states.s.events[0].t: -1e+300 is out of bounds: expected a time from 0"),
        refused("an animation that lasts no time",
                withComponents(R"("animator": {"states": {"s": {"length": 1e-12, "loop": true}}})"),
                "A.components.animator.states.s.length: 1e-12 is out of bounds"),
        drawn("the shortest loop with events at both ends, and particles at the highest rate",
              withComponents(R"("animator": {"default": "s", "states": {"s": {"length": 0.001, "loop": true,
                  "events": [{"t": 0, "method": "M"}, {"t": 0.001, "method": "M"}]}}},
                  "particles": {"rate": 10000, "duration": 86400})"),
              {}, ""),
        refused("particles at an absurd rate", withComponents(R"("particles": {"rate": 1e12})"),
                "A.components.particles.rate: 1000000000000.0 is out of bounds: expected a number from 0 to "
                "10000"),
        refused("a sound at a pitch nobody hears", withComponents(R"("audio": {"pitch": 1e6})"),
                "A.components.audio.pitch: 1000000.0 is out of bounds: expected a number from 0.1 to 10"),
        refused("a text of a megabyte",
                withComponents(R"("text": {"text": ")" + std::string(1 << 20, 'x') + "\"}"),
                "A.components.text.text: a text of 1048576 characters (at most 10000)"),
        drawn("the longest text at the largest size: drawn smaller",
              withComponents(R"("text": {"text": ")" + repeated("word\\n", 2000) + R"(", "size": 100000})"),
              {}, ""),
        drawn("a small PNG that declares an enormous size", picture("huge.png"),
              {{"huge.png", pngDeclaring(100'000, 100'000)}},
              "Picture huge.png is not drawn: declares 100000 x 100000 pixels (at most 4096 x 4096)"),
        drawn("an SVG of 200,000 shapes", picture("busy.svg"),
              {{"busy.svg", svg + repeated(R"(<rect width="1" height="1"/>)", 200'000) + "</svg>"}},
              "Picture busy.svg is not drawn: a file of 6 MB (at most 64 KB)"),
        // SDL2_image keeps what it parsed of an SVG without a size: such a file never reaches it
        // (the sanitizer build's leak check at exit sees the difference).
        drawn("an SVG that does not parse", picture("junk.svg"), {{"junk.svg", "not a picture at all"}},
              "Picture junk.svg is not drawn: an SVG without its <svg> element"),
        drawn("an SVG of no size", picture("sizeless.svg"), {{"sizeless.svg", svg.substr(0, 4) + "></svg>"}},
              "Picture sizeless.svg is not drawn: an SVG without a width and a height"),
        drawn("an SVG of more elements than it may have", picture("many.svg"),
              {{"many.svg", svg + repeated("<g>", 20'000) + "</svg>"}},
              "Picture many.svg is not drawn: an SVG of 20002 elements (at most 20000)"),
        drawn("an SVG of megabytes of path", picture("long.svg"),
              {{"long.svg", svg + R"(<path stroke="#000" stroke-width="100" d="M0 0)" +
                                repeated(" L10 10 L0 10 L10 0", 200'000) + R"("/></svg>)"}},
              "Picture long.svg is not drawn: a file of 4 MB (at most 64 KB)"),
        drawn("an SVG as long as it may be, of shapes each over the whole picture: drawn smaller",
              picture("heavy.svg"),
              {{"heavy.svg",
                svg + repeated(R"(<rect width="10" height="10" fill-opacity=".5"/>)", 1300) + "</svg>"}},
              ""),
        refused("a template chain deeper than the limit", templateChain(5000),
                "A.use: templates based on each other deeper than 40 levels"),
        refused("one list of 400,000 members",
                R"({"objects": [{"name": "A", "tag": [)" + repeated("0,", 399'999) + "0]}]}",
                "A.tag: expected text"),
        refused("more objects than a scene holds",
                R"({"objects": [)" + repeated(R"({"name": "o"},)", 50'000) + R"({"name": "o"}]})",
                "objects[50000]: more than 50000 objects in one scene"),
    };
    write(scenes() / "game.json", R"({"first": "fine"})");
    write(scenes() / "fine.json", R"({"objects": [{"name": "Kept"}]})");
    auto w = window();
    host::Engine& engine = w->engine();
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(engine.loadScene("fine"));
        (void)engine.log().takeUnread();
        for (const auto& [name, contents] : row.pictures) {
            write(assets() / name, contents);
        }
        const std::string name = "bad" + std::to_string(++n); // each its own file: pictures are kept by name
        const auto file = scenes() / (name + ".json");
        write(file, row.scene);
        EXPECT_EQ(engine.loadScene(name), !row.refused);
        const auto error = engine.takeLoadError();
        if (row.refused) {
            ASSERT_TRUE(error);
            const std::string expected = file.string() + ": " + row.message;
            EXPECT_EQ(error->substr(0, expected.size()), expected);
            EXPECT_EQ(error->find('\n'), std::string::npos);
            EXPECT_LT(error->size(), 1500U);
            EXPECT_NE(engine.find("Kept"), nullptr); // the game stays where it was
        } else {
            EXPECT_FALSE(error) << *error;
        }
        for (int i = 0; i < 3; ++i) {
            w->frame();
            w->present();
        }
        std::string log;
        for (const auto& line : engine.log().takeUnread()) {
            log += line + "\n";
        }
        if (!row.refused && !row.message.empty()) {
            EXPECT_NE(log.find(row.message), std::string::npos) << log;
        } else {
            EXPECT_EQ(log.find("is not drawn"), std::string::npos) << log;
        }
        EXPECT_EQ(log.find("Fault"), std::string::npos) << log;
    }
}

TEST_F(HostileFilesTest, WhatTheLoaderLetsThroughSurvivesAPhysicsFrameAndADrawnFrame) {
    // Every number at the edge of its bounds, nested scales that multiply past what Box2D can
    // take, pictures that would take gigabytes or minutes to decode, and the longest text.
    write(assets() / "huge.png", pngDeclaring(100'000, 100'000));
    write(assets() / "busy.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)" +
                                     repeated("<g>", 20'000) + "</svg>");
    const std::string text = repeated("word ", 2000);
    const std::string scene = R"({"objects": [
        {"name": "Big", "scale": [10000, 10000, 1], "children": [{"name": "Bigger", "scale": [10000, 10000, 1],
            "children": [{"name": "Box", "scale": [10000, 10000, 1],
                "components": {"box": {"size": [100000, 100000], "offset": [100000, 0]}, "body": {}}}]}]},
        {"name": "Far", "position": [100000, -100000, 0],
            "components": {"circle": {"radius": 0.01, "offset": [1, 1]}, "body": {"gravityScale": 1000}}},
        {"name": "Blink", "components": {"animator": {"default": "s", "states": {"s": {"length": 0.001,
            "loop": true, "keys": [{"t": 0, "scale": [0, 0, 0]}, {"t": 0.001, "scale": [10000, 10000, 1]}],
            "events": [{"t": 0, "method": "Nothing"}, {"t": 0.001, "method": "Nothing"}]}}}}},
        {"name": "Spray", "components": {"particles": {"rate": 10000}}},
        {"name": "Huge", "components": {"image": {"picture": "huge.png", "size": [100000, 100000]}}},
        {"name": "Busy", "components": {"image": {"picture": "busy.svg", "size": [200, 200]}}},
        {"name": "Words", "components": {"text": {"text": ")" +
                              text + R"(", "size": 100000}}}
    ]})";
    write(scenes() / "game.json", R"({"first": "edge"})");
    write(scenes() / "edge.json", scene);
    auto w = window();
    host::Engine& engine = w->engine();
    ASSERT_TRUE(engine.loadScene("edge")) << engine.takeLoadError().value_or("");
    for (int i = 0; i < 3; ++i) {
        w->frame();
        w->present();
    }
    EXPECT_TRUE(w->capture());
    std::string log;
    for (const auto& line : engine.log().takeUnread()) {
        log += line + "\n";
    }
    EXPECT_NE(
        log.find("Picture huge.png is not drawn: declares 100000 x 100000 pixels (at most 4096 x 4096)"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("Picture busy.svg is not drawn: an SVG of 20002 elements (at most 20000)"),
              std::string::npos)
        << log;
}

TEST_F(HostileFilesTest, ManyEffectsAtTheHighestRateShareOneCapOfParticles) {
    // Each effect alone keeps within its own cap; thirty of them at the highest rate together are
    // held to the field's, so a frame moves and draws a few thousand particles, not 12,000.
    std::string objects;
    for (int i = 0; i < 30; ++i) {
        objects += std::string(i > 0 ? "," : "") + R"({"name": "spray)" + std::to_string(i) +
                   R"(", "components": {"particles": {"rate": 10000, "duration": 86400}}})";
    }
    write(scenes() / "game.json", R"({"first": "rain"})");
    write(scenes() / "rain.json", R"({"objects": [)" + objects + "]}");
    auto w = window();
    ASSERT_TRUE(w->engine().loadScene("rain"));
    for (int i = 0; i < 3; ++i) { // a frame owes each effect its 400: the field is full at once
        w->frame();
        w->present();
    }
    const app::ParticleField& field = w->renderer().particles();
    EXPECT_EQ(field.count(), app::ParticleField::kMaxInField);
    std::size_t each = 0;
    for (int i = 0; i < 30; ++i) {
        each += field.count(*w->engine().find("spray" + std::to_string(i)));
    }
    EXPECT_EQ(each, field.count());
}

TEST_F(HostileFilesTest, TheFuzzersHostileSeedsLoadOrAreRefusedAndFramesGoOn) {
    // The hostile seeds of the loader's fuzz target, as scenes: each loads (and then survives a
    // physics frame and a drawn frame) or is refused with one line, and the game goes on.
    const auto seeds = testkit::game() / "fuzz" / "hostile";
    std::filesystem::create_directories(scenes());
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        if (entry.path().extension() == ".json") {
            std::filesystem::copy_file(entry.path(), scenes() / entry.path().filename());
        }
    }
    write(scenes() / "game.json", R"({"first": "fine"})");
    write(scenes() / "fine.json", R"({"objects": [{"name": "Kept"}]})");
    auto w = window();
    host::Engine& engine = w->engine();
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        ++seen;
        if (!engine.loadScene(entry.path().stem().string())) {
            const auto error = engine.takeLoadError();
            ASSERT_TRUE(error);
            EXPECT_EQ(error->find('\n'), std::string::npos);
            EXPECT_LT(error->size(), 1500U);
        }
        w->frame();
        w->present();
    }
    EXPECT_GE(seen, 10);
}

} // namespace

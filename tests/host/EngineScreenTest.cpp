// Whether a frame changed what is drawn (`Engine::frameDrew`): every kind of change that shows is
// seen, a frame that only writes what was there already is still, and what moves by itself draws
// every frame.

#include "host/internal/Engine.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The fixture loads one small scene, turns on screen watching and lets it settle, so every test
// begins from a still picture. Tests then change an object, run frames and read the engine's
// answer: frameDrew() speaks of the latest frame, while framesDrawn() is a running count that
// shows whether frames in between drew too. Watching has to be on for that count to move, which is
// why the last test builds a bare engine without this fixture.
class EngineScreenTest : public testkit::SceneTest {
protected:
    void SetUp() override {
        // Nothing here moves unasked: the particles do not play on awake and the animator names no
        // default state. Either one running would make every frame draw and hide what a test looks
        // for.
        loadText(R"({"objects": [{"name": "Canvas", "children": [
            {"name": "pic", "position": [10, 20, 0], "components": {"image": {"picture": "a.svg"}}},
            {"name": "label", "components": {"text": {"text": "07:05:09"}}},
            {"name": "off", "active": false, "components": {"image": {}}},
            {"name": "group", "children": [{"name": "inner", "components": {"image": {}}}]},
            {"name": "spray", "components": {"particles": {"playOnAwake": false}}},
            {"name": "fan", "components": {"animator": {"states": {"spin": {"length": 1, "keys": [
                {"t": 0, "rotation": [0, 0, 0]}, {"t": 1, "rotation": [0, 0, 90]}]}}}}}
        ]}]})");
        engine().watchScreen();
        frames(2);
    }
    bool drew() const { return engine().frameDrew(); }
};

TEST_F(EngineScreenTest, EveryChangeThatShowsDrawsOneFrameAndTheNextIsStill) {
    EXPECT_FALSE(drew()) << "a scene nobody touches";
    struct Case {
        std::string what;
        std::function<void(EngineScreenTest&)> change;
    };
    // The cases share one scene that is not reloaded, so their order matters. "off" must be
    // switched on before switching it off can show, "pic" is recoloured before its image is
    // disabled, the label is destroyed after its last edit, and the digit needs the gate already
    // open.
    const std::vector<Case> cases = {
        {"moved",
         [](EngineScreenTest& t) {
             t.at("pic").setLocalPosition({11, 20, 0});
         }},
        {"turned",
         [](EngineScreenTest& t) {
             t.at("pic").setLocalRotation({0, 0, 30});
         }},
        {"scaled",
         [](EngineScreenTest& t) {
             t.at("pic").setLocalScale({2, 2, 1});
         }},
        {"a parent moved",
         [](EngineScreenTest& t) {
             // "group" draws nothing itself; the move shows through its child "inner".
             t.at("group").setLocalPosition({0, 5, 0});
         }},
        {"switched on", [](EngineScreenTest& t) { t.at("off").setActive(true); }},
        {"switched off", [](EngineScreenTest& t) { t.at("off").setActive(false); }},
        {"another parent", [](EngineScreenTest& t) { t.at("inner").setParent(&t.at("Canvas")); }},
        {"drawn on top", [](EngineScreenTest& t) { t.at("label").setAsLastSibling(); }},
        {"raised to the front", [](EngineScreenTest& t) { t.at("pic").bringToFront(); }},
        {"a layer above", [](EngineScreenTest& t) { t.at("group").setLayer(1); }},
        {"picture", [](EngineScreenTest& t) { t.at("pic").get<host::Image>().picture = "b.svg"; }},
        {"colour", [](EngineScreenTest& t) { t.at("pic").get<host::Image>().color.r = 0.5; }},
        {"alpha", [](EngineScreenTest& t) { t.at("pic").get<host::Image>().color.a = 0.5; }},
        {"picture size",
         [](EngineScreenTest& t) {
             t.at("pic").get<host::Image>().size = {3, 4};
         }},
        {"picture off", [](EngineScreenTest& t) { t.at("pic").get<host::Image>().enabled = false; }},
        {"text", [](EngineScreenTest& t) { t.at("label").get<host::Text>().text = "07:05:10"; }},
        {"text colour", [](EngineScreenTest& t) { t.at("label").get<host::Text>().color.g = 1; }},
        {"destroyed", [](EngineScreenTest& t) { t.engine().destroy(t.at("label")); }},
        {"the gate", [](EngineScreenTest& t) { t.engine().askGrownUp([] {}); }},
        {"a digit typed on the gate", [](EngineScreenTest& t) { t.engine().gate().act(4); }},
        {"the gate closed", [](EngineScreenTest& t) { t.engine().gate().close(); }},

    };
    // Each change is checked twice: the first frame must draw, so the change was noticed, and the
    // second must not, so it was not reported again.
    for (const Case& c : cases) {
        c.change(*this);
        frames(1);
        EXPECT_TRUE(drew()) << c.what;
        frames(1);
        EXPECT_FALSE(drew()) << "the frame after: " << c.what;
    }
}

TEST_F(EngineScreenTest, AFullScreenAdvertDrawsAsItComesFirmsUpAndGoes) {
    auto ad = engine().ads().createInterstitial("unit");
    ad->load({});
    step(1);
    ASSERT_TRUE(ad->isLoaded());
    EXPECT_FALSE(drew()) << "a load draws nothing";
    ad->show();
    frames(1);
    EXPECT_TRUE(drew()) << "the advert came";
    int still = 0;
    // Counts still frames until one draws. The limit of 120 ends the loop if none ever does, and
    // the count is then too high for the check below. One second at 60 frames a second gives about
    // 60.
    for (frames(1); !drew() && still < 120; frames(1)) {
        ++still;
    }
    // Its close button shows faint for its first second, then firm: one frame draws that.
    EXPECT_NEAR(still, host::AdSdk::kSettleSeconds * host::Engine::kFramesPerSecond, 2);
    frames(1);
    EXPECT_FALSE(drew());
    ASSERT_TRUE(engine().ads().closeShown());
    frames(1);
    EXPECT_TRUE(drew()) << "the advert went";
}

TEST_F(EngineScreenTest, WritingWhatIsThereAlreadyDrawsNothing) {
    // Comparing the count catches a draw in any of the 30 frames, where drew() would tell only of
    // the last.
    const std::int64_t drawn = engine().framesDrawn();
    for (int i = 0; i < 30; ++i) {
        // As a clock rewrites its text every frame, and physics writes back a body at rest.
        at("label").get<host::Text>().text = std::string("07:05:") + "09";
        at("pic").setLocalPosition(at("pic").localPosition());
        at("off").get<host::Image>().color.a = 0.25; // under an object that is off
        frames(1);
    }
    EXPECT_EQ(engine().framesDrawn(), drawn);
}

TEST_F(EngineScreenTest, WhatMovesByItselfDrawsEveryFrameUntilItStops) {
    auto& anim = at("fan").get<host::Animator>();
    anim.play("spin");
    const std::int64_t before = engine().framesDrawn();
    // Half a second is 30 frames, and the fan turns 1.5 degrees in each, 90 degrees over 60
    // frames.
    step(0.5);
    EXPECT_EQ(engine().framesDrawn() - before, 30) << "an animation that turns the fan";
    // This reaches 1.5 s, past the state's length of 1 s.
    step(1);
    EXPECT_FALSE(drew()) << "the animation ended";

    auto& spray = at("spray").get<host::Particles>();
    spray.play();
    const std::int64_t sprayed = engine().framesDrawn();
    step(0.5);
    EXPECT_EQ(engine().framesDrawn() - sprayed, 30) << "an effect emitting";
    spray.stop();
    frames(1);
    EXPECT_FALSE(drew()) << "the engine leaves the particles still in the air to the front end";
}

TEST_F(EngineScreenTest, AFallingBodyDrawsEveryFrameAndAtRestNothing) {
    loadText(R"({"objects": [
        {"name": "ball", "position": [0, 3, 0], "components": {"circle": {"radius": 0.3}, "body": {},
         "image": {"size": [0.6, 0.6]}}},
        {"name": "floor", "position": [0, -3, 0], "components": {"box": {"size": [20, 1]}}}]})");
    // Taken after the load, so only frames of the fall are counted. The floor's top is at -2.5 and
    // the ball's radius is 0.3, so it comes to rest with its centre near -2.2.
    const std::int64_t before = engine().framesDrawn();
    step(0.5);
    EXPECT_EQ(engine().framesDrawn() - before, 30);
    step(5);
    EXPECT_FALSE(drew()) << "the ball has come to rest on the floor";
    EXPECT_LT(at("ball").worldPosition().y, -2);
}

// Without watching, a frame cannot be told to be still, so frameDrew() answers true, while the
// count stays at zero.
TEST(EngineScreenUnwatched, AFrameNobodyWatchesCountsAsDrawn) {
    host::Engine engine{{}};
    engine.runFrame();
    EXPECT_TRUE(engine.frameDrew());
    EXPECT_EQ(engine.framesDrawn(), 0);
}

} // namespace

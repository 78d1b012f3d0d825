#pragma once

// A fixture scene of characters, loaded from tests/fixtures/scenes, and the few things the tests
// do to it: pick a character up and let it go, let it touch something, run frames.

#include "characters/Character.h"
#include "frame/StaticVariable.h"
#include "host/Engine.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace characters::testing {

/// Every object of the occupied shows, as the shows template names them.
inline const std::vector<std::string> kShows = {"huff1",    "huff2",    "huff3",  "huff4",  "blanket1",
                                                "blanket2", "skulture", "weight", "racket", "mainball",
                                                "Item",     "Item1",    "skate1", "skate2", "slide1ch"};

/// Every place of the places template.
inline const std::vector<std::string> kPlaces = {
    "chair1", "chair2", "chair3",  "chair4",         "chair5",  "chair6",  "chair7",
    "chair8", "chair9", "chair10", "chair11",        "chair12", "chair19", "chair20",
    "bedch1", "bedch2", "jump",    "side1",          "side2",   "ski1",    "ski2",
    "Stake1", "Stake2", "scaner",  "weight machine", "liftch",  "skate",   "slide"};

class CharacterScene : public ::testing::Test {
protected:
    void setSlots(std::optional<std::string> name, std::optional<std::string> name1) {
        engine.classWide<frame::StaticVariable>().characterName = std::move(name);
        engine.classWide<frame::StaticVariable>().characterName1 = std::move(name1);
    }

    /// Loads SCENE afresh and forgets the log so far.
    void load(const std::string& scene) {
        if (!engine.loadScene(scene)) {
            throw std::runtime_error(engine.takeLoadError().value_or("cannot load " + scene));
        }
        engine.log().takeUnread();
    }

    host::Object& at(const std::string& path) const {
        host::Object* o = engine.find(path);
        if (o == nullptr) {
            throw std::runtime_error("no object " + path);
        }
        return *o;
    }
    Character& script(const std::string& kid) const { return *at(kid).findScript<Character>(); }
    bool shown(const std::string& path) const { return at(path).activeSelf(); }
    bool boxOn(const std::string& path) const { return at(path).box().enabled; }
    std::vector<std::string> log() { return engine.log().takeUnread(); }

    /// The screen point over world point (X, Y).
    static host::Vec2 screenOf(double x, double y) { return host::Camera{}.worldToScreen({x, y, 0}); }

    /// Picks KID up, carries it to world point (X, Y) and lets it go there: it is on the free
    /// layer, solid and under gravity, as every released character is.
    void drop(const std::string& kid, double x, double y) {
        const host::Vec2 screen = screenOf(x, y);
        ASSERT_TRUE(engine.input().beginDrag(0, at(kid), screen)) << kid << " cannot be dragged";
        engine.input().pointerMove(0, screen);
        engine.input().pointerUp(0);
    }
    /// KID's collider first touches OTHER's, as physics would report it.
    void touch(const std::string& kid, const std::string& other) {
        engine.deliverFirstContact(at(kid), at(other));
    }
    /// True when a finger on KID would drag it (its Character is on), and then drags it to world
    /// point (X, Y) and lets it go.
    bool dragsTo(const std::string& kid, double x, double y) {
        const host::Vec2 screen = screenOf(x, y);
        if (!engine.input().beginDrag(0, at(kid), screen)) {
            return false;
        }
        engine.input().pointerMove(0, screen);
        engine.input().pointerUp(0);
        return true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.runFrame();
        }
    }
    static int framesOf(double seconds) {
        return static_cast<int>(seconds * host::Engine::kFramesPerSecond + 0.5);
    }

    host::Engine engine{{PLAYTOWN_TEST_DIR "/fixtures/scenes", PLAYTOWN_TEST_DIR "/fixtures/assets", {}}};
};

} // namespace characters::testing

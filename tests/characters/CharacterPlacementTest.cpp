// Where a released character ends when it first touches something: seated, laid down or standing on
// the place it touched, with that place's occupied show; passing through other characters and some
// sceneries; taken along by a layer; or left free. Where on its place it sits is checked as a child
// sees it, on every place of the game's own locations (the last test).
//
// The scene is tests/fixtures/scenes/character_rules.json: three kids hovering on the free layer
// (Boy1 and girl1 tagged "Player", and one named "baby"), one box per place in a row, touch pads
// for the names that are not places, a floor under everything.

#include "characters/Character.h"
#include "frame/StaticVariable.h"
#include "support/SceneTest.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

namespace {

using frame::StaticVariable;
using host::Body;
using host::Object;
using host::Vec3;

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

constexpr double kDragged = 0.8; // the scale a drag leaves

class CharacterPlacementTest : public testkit::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        load("character_rules");
    }
    /// Every place's collider is on, except those of EXCEPT.
    void expectPlacesFree(const std::vector<std::string>& except = {}) {
        for (const auto& place : kPlaces) {
            const bool taken = std::find(except.begin(), except.end(), place) != except.end();
            EXPECT_EQ(boxOn(place), !taken) << place;
        }
    }
    /// Exactly the shows in SHOWN are active.
    void expectShows(const std::vector<std::string>& shownOnes) {
        for (const auto& s : kShows) {
            const bool want = std::find(shownOnes.begin(), shownOnes.end(), s) != shownOnes.end();
            EXPECT_EQ(shown(s), want) << s;
        }
    }
};

TEST_F(CharacterPlacementTest, EachPlacementRowSeatsTheCharacterOnItsPlaceAndStartsTheShow) {
    enum class Who { Player, Baby, TaggedBaby }; // Boy1 tagged "Player"; "baby" untagged or tagged
    enum class Pose { Standing, Seated, Lying };
    /// What a landing does beyond the pose and the shows.
    enum class Extra { None, FirstSlot, SecondSlot, Jumper, Sound, Ski1, Ski2, Kinematic };
    struct Row {
        const char* touched; ///< name of the touched object
        Who who;
        const char* place; ///< the expected parent, whose collider goes off
        double scale;      ///< expected local scale on all three axes
        Pose pose;
        std::vector<std::string> shows; ///< shows active afterwards
        Extra extra = Extra::None;
    };
    const char* machine = "weight machine";
    const std::vector<std::string> riding = {"skate1", "skate2"}; // the ski shows
    const std::vector<Row> rows = {
        {"chair19", Who::Player, "chair19", 0.5, Pose::Standing, {}, Extra::FirstSlot},
        {"chair20", Who::Player, "chair20", 0.5, Pose::Standing, {}, Extra::SecondSlot},
        {"side1", Who::Player, "side1", kDragged, Pose::Standing, {"racket", "Item"}},
        {"side2", Who::Player, "side2", kDragged, Pose::Standing, {"racket", "Item1"}},
        {"jump", Who::Player, "jump", 0.7, Pose::Standing, {}, Extra::Jumper},
        {"chair1", Who::Player, "chair1", 0.7, Pose::Seated, {}},
        {"chair2", Who::Player, "chair2", 0.7, Pose::Seated, {}},
        {"chair3", Who::Player, "chair3", 0.7, Pose::Seated, {}},
        {"chair4", Who::Player, "chair4", 0.7, Pose::Seated, {}, Extra::Sound},
        {"chair5", Who::Player, "chair5", 0.7, Pose::Seated, {}},
        {"chair6", Who::Player, "chair6", 0.7, Pose::Seated, {}},
        {"chair7", Who::Player, "chair7", 0.7, Pose::Seated, {}},
        {"chair8", Who::Player, "chair8", 0.7, Pose::Seated, {"huff1"}},
        {"chair9", Who::Player, "chair9", 0.7, Pose::Seated, {"huff2"}},
        {"chair10", Who::Player, "chair10", 0.7, Pose::Seated, {"huff3"}},
        {"Chair9", Who::Player, "chair9", 0.7, Pose::Standing, {}},
        {"Chair10", Who::Player, "chair10", 0.7, Pose::Standing, {}},
        {"chair11", Who::Player, "chair11", 0.7, Pose::Seated, {"huff4"}},
        {"chair12", Who::Player, "chair12", 0.7, Pose::Seated, {}},
        {"bedch1", Who::Player, "bedch1", 0.7, Pose::Lying, {"blanket1"}},
        {"bedch1", Who::Baby, "bedch1", 0.7, Pose::Lying, {"blanket1"}},
        {"bedch1", Who::TaggedBaby, "bedch1", 0.7, Pose::Lying, {"blanket1"}}, // both rules
        {"bedch2", Who::Player, "bedch2", 0.6, Pose::Lying, {"blanket2"}},
        {"ski1", Who::Player, "ski1", 0.7, Pose::Standing, riding, Extra::Ski1},
        {"ski2", Who::Player, "ski2", 0.7, Pose::Standing, riding, Extra::Ski2},
        {"Stake1", Who::Player, "Stake1", 0.7, Pose::Standing, {}, Extra::Kinematic},
        {"Stake2", Who::Player, "Stake2", 0.7, Pose::Standing, {}, Extra::Kinematic},
        {"scaner", Who::Player, "scaner", 0.7, Pose::Standing, {"skulture"}},
        {machine, Who::Player, machine, 0.7, Pose::Standing, {"weight"}},
        {machine, Who::Baby, machine, 0.7, Pose::Standing, {"weight"}},
        {machine, Who::TaggedBaby, machine, 0.7, Pose::Standing, {"weight"}}, // both rules
    };
    for (const auto& row : rows) {
        const std::string kidName = row.who == Who::Player ? "Boy1" : "baby";
        const char* tag = row.who == Who::Baby ? "Untagged" : "Player";
        SCOPED_TRACE(kidName + " tagged " + tag + " on " + row.touched);
        load("character_rules");
        Object& kid = at(kidName);
        kid.setTag(tag);
        drop(kidName, 0, 0);
        // A drag move plays "jumper1" on the empty jumper: count only what the landing plays.
        std::map<std::string, int> playsBefore;
        for (const char* animated : {"jumper", "ski1", "ski2"}) {
            playsBefore[animated] = at(animated).get<host::Animator>().plays;
        }

        touch(kidName, row.touched);

        EXPECT_EQ(kid.parent(), &at(row.place));
        EXPECT_EQ(kid.localScale(), (Vec3{row.scale, row.scale, row.scale}));
        EXPECT_EQ(shown(kidName + "/sitting"), row.pose == Pose::Seated);
        EXPECT_EQ(shown(kidName + "/stand"), row.pose == Pose::Standing);
        EXPECT_EQ(kid.get<host::Body>().constraints, Body::kFreezeAll);
        EXPECT_EQ(kid.get<host::Body>().type,
                  row.extra == Extra::Kinematic ? Body::kKinematic : Body::kDynamic);
        EXPECT_EQ(kid.get<host::Body>().gravityScale, 1);
        EXPECT_FALSE(kid.get<host::BoxCollider>().enabled);
        expectPlacesFree({row.place});
        expectShows(row.shows);
        for (int i = 0; i < 14; ++i) {
            EXPECT_TRUE(shown("r" + std::to_string(i))) << i; // one side of the racket game only
        }

        const bool skis = row.extra == Extra::Ski1 || row.extra == Extra::Ski2;
        EXPECT_EQ(script<characters::Character>(kidName).enabled(), !skis)
            << "a skier is off until its return";
        const std::map<std::string, std::pair<Extra, const char*>> plays = {
            {"jumper", {Extra::Jumper, "jumper"}},
            {"ski1", {Extra::Ski1, "ski1"}},
            {"ski2", {Extra::Ski2, "ski2"}}};
        for (const auto& [animated, play] : plays) {
            const bool played = row.extra == play.first;
            EXPECT_EQ(at(animated).get<host::Animator>().plays - playsBefore[animated], played ? 1 : 0)
                << animated;
            if (played) {
                EXPECT_EQ(at(animated).get<host::Animator>().state, play.second);
            }
        }
        EXPECT_EQ(at("chairSound").get<host::AudioSource>().plays, row.extra == Extra::Sound ? 1 : 0);
        const auto slot = [&](Extra taken) {
            return row.extra == taken ? std::optional<std::string>("Boy1") : std::nullopt;
        };
        EXPECT_EQ(engine().classWide<StaticVariable>().characterName, slot(Extra::FirstSlot));
        EXPECT_EQ(engine().classWide<StaticVariable>().characterName1, slot(Extra::SecondSlot));
        const bool lift = row.extra == Extra::FirstSlot || row.extra == Extra::SecondSlot;
        EXPECT_EQ(log(), lift ? std::vector<std::string>{"Boy1"} : std::vector<std::string>{});
    }
}

TEST_F(CharacterPlacementTest, AContactThatMatchesNoRowLeavesTheCharacterFree) {
    struct Case {
        const char* kid;
        const char* tag;
        const char* touched;
    };
    const Case cases[] = {
        {"girl1", "Untagged", "chair1"},        // a place row wants the tag "Player"
        {"baby", "Untagged", "bedch2"},         // only bedch1 and the weight machine take "baby" untagged
        {"Boy1", "Player", "Floor"},            // no row for the floor
        {"Boy1", "Player", "Canvas/Menu/boys"}, // nor for a button
        {"Boy1", "Player", "Canvas/Places/weight machine/bench"}, // a part of a place is not the place
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kid) + " on " + c.touched);
        load("character_rules");
        Object& kid = at(c.kid);
        kid.setTag(c.tag);
        drop(c.kid, -2, 1);

        touch(c.kid, c.touched);

        EXPECT_EQ(kid.parent(), &at("Free"));
        EXPECT_NEAR(kid.worldPosition().x, -2, 1e-9);
        EXPECT_NEAR(kid.worldPosition().y, 1, 1e-9);
        EXPECT_TRUE(kid.get<host::BoxCollider>().enabled);
        EXPECT_EQ(kid.get<host::Body>().gravityScale, 1);
        EXPECT_EQ(kid.get<host::Body>().constraints, Body::kFreezeRotation);
        EXPECT_TRUE(script<characters::Character>(c.kid).enabled());
        expectPlacesFree();
        expectShows({});
    }
}

TEST_F(CharacterPlacementTest, AnOccupiedPlaceTakesNoSecondCharacter) {
    // Dropped over chair4, Boy1 falls onto it and sits; girl1 dropped at the same spot falls through
    // the occupied chair and its seated rider and lands on the floor.
    const double chairX = -784 / 135.0;
    drop("Boy1", chairX, 0);
    frames(120);
    ASSERT_EQ(at("Boy1").parent(), &at("chair4"));
    EXPECT_EQ(at("Boy1").localPosition(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(shown("Boy1/sitting"));
    EXPECT_FALSE(boxOn("chair4"));
    EXPECT_EQ(at("chairSound").get<host::AudioSource>().plays, 1);

    drop("girl1", chairX, 0);
    frames(120);
    Object& girl = at("girl1");
    EXPECT_EQ(girl.parent(), &at("Free"));
    EXPECT_NEAR(girl.worldPosition().x, chairX, 1e-3);
    EXPECT_NEAR(girl.worldPosition().y, (-580 + 80 * kDragged) / 135.0, 0.03); // on the floor
    EXPECT_EQ(at("chair4").childCount(), 1);
    EXPECT_EQ(at("chairSound").get<host::AudioSource>().plays, 1);
    EXPECT_EQ(at("Boy1").parent(), &at("chair4"));
}

TEST_F(CharacterPlacementTest, ASecondRiderOnAnOccupiedPlaceStartsNoShowAgain) {
    // Should a second character still reach a taken place (its touched object kept a collider), it
    // is placed there too, but the place's show does not start a second time.
    struct Case {
        const char* touched;
        std::function<int()> showCount; ///< how often the place's show has started
    };
    int logged = 0;
    const Case cases[] = {
        {"chair4", [this] { return at("chairSound").get<host::AudioSource>().plays; }},
        {"jump", [this] { return at("jumper").get<host::Animator>().plays; }},
        {"chair19", [&] { return logged += static_cast<int>(log().size()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touched);
        load("character_rules");
        logged = 0;
        drop("Boy1", -2, 1);
        touch("Boy1", c.touched);
        drop("girl1", 2, 1);
        EXPECT_FALSE(boxOn(c.touched)) << "a drag of another character leaves a taken place taken";
        const int shows = c.showCount();

        touch("girl1", c.touched);

        EXPECT_EQ(at("girl1").parent(), &at(c.touched));
        EXPECT_EQ(at("girl1").localScale().x, std::string(c.touched) == "chair19" ? 0.5 : 0.7);
        EXPECT_EQ(at(c.touched).childCount(), 2);
        EXPECT_EQ(c.showCount(), shows);
        EXPECT_EQ(engine().classWide<StaticVariable>().characterName,
                  std::string(c.touched) == "chair19" ? std::optional<std::string>("Boy1")
                                                      : std::nullopt); // the first rider keeps the slot
    }
}

TEST_F(CharacterPlacementTest, TheWeightMachineIsOccupiedAtExactlyFiveChildren) {
    struct Case {
        const char* what;
        int ownChildren; ///< children of the machine before the rider
        bool occupied;
    };
    const Case cases[] = {
        {"its own four and the rider", 4, true},
        {"a part missing: four with the rider", 3, false},
        {"a rider already there: six", 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load("character_rules");
        Object& machine = at("weight machine");
        while (machine.childCount() > c.ownChildren) {
            engine().destroy(machine.child(0));
        }
        if (c.ownChildren == 5) {
            drop("baby", 2, 1);
            at("baby").setParent(&machine);
        }
        drop("Boy1", -2, 1);

        touch("Boy1", "weight machine");

        EXPECT_EQ(at("Boy1").parent(), &machine);
        EXPECT_EQ(at("Boy1").localPosition(), (Vec3{0, 115, 0}));
        EXPECT_EQ(machine.get<host::BoxCollider>().enabled, !c.occupied);
        EXPECT_EQ(shown("weight"), c.occupied);
    }
}

TEST_F(CharacterPlacementTest, BothSidesOfTheRacketGameTakenBringTheBallAndHideTheIdleRackets) {
    for (const auto& [first, second] : {std::pair{"side1", "side2"}, std::pair{"side2", "side1"}}) {
        SCOPED_TRACE(std::string(first) + " then " + second);
        load("character_rules");
        drop("Boy1", -2, 1);
        touch("Boy1", first);
        EXPECT_TRUE(shown("racket"));
        EXPECT_EQ(shown("Item"), std::string(first) == "side1");
        EXPECT_EQ(shown("Item1"), std::string(first) == "side2");
        EXPECT_FALSE(shown("mainball"));

        drop("girl1", 2, 1);
        touch("girl1", second);

        EXPECT_TRUE(shown("racket"));
        EXPECT_TRUE(shown("Item"));
        EXPECT_TRUE(shown("Item1"));
        EXPECT_TRUE(shown("mainball"));
        for (int i = 0; i < 14; ++i) {
            EXPECT_FALSE(shown("r" + std::to_string(i))) << i;
        }
        EXPECT_FALSE(boxOn("side1"));
        EXPECT_FALSE(boxOn("side2"));
        EXPECT_EQ(at("Boy1").parent(), &at(first));
        EXPECT_EQ(at("girl1").parent(), &at(second));
    }
}

TEST_F(CharacterPlacementTest, APlayerPassesThroughCharactersAndSomeSceneriesFromItsFirstContactOn) {
    struct Case {
        const char* touched;
        const char* kidTag;
        bool ignored;
    };
    const Case cases[] = {
        {"girl1", "Player", true},        // another character
        {"rail", "Player", true},         // tagged "col"
        {"goal", "Player", true},         // tagged "Finish"
        {"skate board1", "Player", true}, // by name; it has a circle collider
        {"rail", "Untagged", false},      // only a "Player" passes through
        {"layer", "Player", false},       // neither tag nor name of the list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kidTag) + " touching " + c.touched);
        load("character_rules");
        at("Boy1").setTag(c.kidTag);
        drop("Boy1", -2, 1);

        touch("Boy1", c.touched);

        const Object& other = at(c.touched);
        const host::Collider& otherCollider =
            other.find<host::BoxCollider>() != nullptr
                ? static_cast<const host::Collider&>(*other.find<host::BoxCollider>())
                : other.get<host::CircleCollider>();
        EXPECT_EQ(engine().physics().ignored(at("Boy1").get<host::BoxCollider>(), otherCollider), c.ignored);
        if (std::string(c.touched) != "layer") {
            EXPECT_EQ(at("Boy1").parent(), &at("Free"));
            EXPECT_TRUE(at("Boy1").get<host::BoxCollider>().enabled);
        }
    }
}

TEST_F(CharacterPlacementTest, TwoCharactersWhoMeetFallThroughEachOther) {
    // Boy1 rests on the floor left of the places; girl1 dropped onto him touches him once, from then
    // on the two ignore each other and she comes to rest on the floor at his place.
    const double x = -1130 / 135.0;
    const double floorY = (-580 + 80 * kDragged) / 135.0;
    drop("Boy1", x, -2);
    frames(90);
    ASSERT_NEAR(at("Boy1").worldPosition().y, floorY, 0.03);

    drop("girl1", x, 0);
    frames(120);

    EXPECT_TRUE(engine().physics().ignored(at("Boy1").get<host::BoxCollider>(),
                                           at("girl1").get<host::BoxCollider>()));
    for (const char* kid : {"Boy1", "girl1"}) {
        SCOPED_TRACE(kid);
        EXPECT_EQ(at(kid).parent(), &at("Free"));
        EXPECT_NEAR(at(kid).worldPosition().x, x, 1e-3);
        EXPECT_NEAR(at(kid).worldPosition().y, floorY, 0.03);
    }
}

TEST_F(CharacterPlacementTest, ALayerTakesThePlayerAlongAndLeavesItSolidUnderGravity) {
    drop("Boy1", -2, 1);
    touch("Boy1", "layer");

    Object& boy = at("Boy1");
    EXPECT_EQ(boy.parent(), &at("layer"));
    EXPECT_NEAR(boy.worldPosition().x, -2, 1e-9);
    EXPECT_NEAR(boy.worldPosition().y, 1, 1e-9);
    EXPECT_NEAR(boy.lossyScale().x, kDragged / 135.0, 1e-12);
    EXPECT_TRUE(boy.get<host::BoxCollider>().enabled);
    EXPECT_EQ(boy.get<host::Body>().gravityScale, 1);
    EXPECT_EQ(boy.get<host::Body>().type, Body::kDynamic);
    EXPECT_EQ(boy.get<host::Body>().constraints, Body::kFreezeRotation);

    at("baby").setTag("Untagged");
    drop("baby", 2, 1);
    touch("baby", "layer");
    EXPECT_EQ(at("baby").parent(), &at("Free"));
}

// ---- faults from unwired references ----

class CharacterPlacementFaultTest : public testkit::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        load("character_unwired");
    }
};

TEST_F(CharacterPlacementFaultTest, AnUnwiredReferenceEndsTheContactThereAndKeepsWhatWasDone) {
    struct Case {
        const char* kid;
        const char* touched;
        const char* fault;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"NoPose", "chair1", "Fault in Character.OnCollisionEnter2D: sitting is empty",
         [this] {
             // Placed at the chair's origin and scale; the pose and everything after it not done.
             Object& kid = at("NoPose");
             EXPECT_EQ(kid.parent(), &at("chair1"));
             EXPECT_EQ(kid.localScale(), (Vec3{0.7, 0.7, 0.7}));
             EXPECT_TRUE(shown("NoPose/stand"));
             EXPECT_EQ(kid.get<host::Body>().constraints, Body::kFreezeRotation);
             EXPECT_TRUE(kid.get<host::BoxCollider>().enabled);
             EXPECT_TRUE(boxOn("chair1"));
         }},
        {"NoSound", "chair4", "Fault in Character.OnCollisionEnter2D: sound is empty",
         [this] {
             EXPECT_EQ(at("NoSound").parent(), &at("chair4"));
             EXPECT_FALSE(at("NoSound").get<host::BoxCollider>().enabled);
             EXPECT_FALSE(boxOn("chair4")); // the chair was taken before the show faulted
         }},
        {"FewChairs", "chair19",
         "Fault in Character.OnCollisionEnter2D: chair[18] is beyond the end (12 members)",
         [this] {
             EXPECT_EQ(at("FewChairs").parent(), &at("Free"));
             EXPECT_EQ(engine().classWide<StaticVariable>().characterName, std::nullopt);
         }},
        {"baby", "bedch1", "Fault in Character.OnCollisionEnter2D: blanket1 is empty",
         [this] {
             // The rule for a tagged character faulted at its show: the rule for "baby", which would
             // lay it higher, is not tried.
             EXPECT_EQ(at("baby").parent(), &at("bedch1"));
             EXPECT_EQ(at("baby").localPosition(), (Vec3{0, 0, 0}));
             EXPECT_FALSE(boxOn("bedch1"));
         }},
        {"NoMachine", "weight machine", "Fault in Character.OnCollisionEnter2D: machine is empty",
         [this] { EXPECT_EQ(at("NoMachine").parent(), &at("Free")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kid);
        load("character_unwired");
        at(c.kid).setTag("Player");
        drop(c.kid, -2, 1);
        log();

        touch(c.kid, c.touched);

        EXPECT_EQ(log(), std::vector<std::string>{c.fault});
        c.check();
        // The game goes on: the same character can be picked up and placed elsewhere.
        drop(c.kid, 2, 1);
        touch(c.kid, "chair2");
        EXPECT_EQ(at(c.kid).parent(), &at("chair2"));
    }
}

/// The game's own locations, as a child plays them.
using testkit::catching;
using testkit::drawn;
using testkit::onView;
using testkit::ViewRect;

class CharacterPlacementInLocationsTest : public testkit::SceneTest {
protected:
    CharacterPlacementInLocationsTest() : SceneTest({}, "../../scenes") {}
};

TEST_F(CharacterPlacementInLocationsTest, AKidDroppedOnEachPlaceSitsWhereTheSceneDrawsIt) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testkit::game() / "scenes")) {
        const std::string scene = entry.path().stem().string();
        if (entry.path().extension() != ".json" || scene == "game") {
            continue;
        }
        for (const std::string& place : kPlaces) {
            if (place == "liftch" || place == "skate" || place == "slide") {
                continue; // not a seat: nothing lands a kid on it
            }
            load(scene);
            // Adverts a scene before brought up (the resort's, and the app-open one the app's return
            // from it brings) are closed, as a child would: under them nothing of the game is dragged.
            for (int i = 0; i < 3 && engine().ads().closeShown(); ++i) {
            }
            Object* seat = engine().find(place);
            Object* kid = engine().find("Boy1");
            if (seat == nullptr || kid == nullptr || seat->find<host::BoxCollider>() == nullptr) {
                continue;
            }
            SCOPED_TRACE(scene + ": " + place);
            dropOn("Boy1", place); // a finger carries the kid over the place and lets it go
            step(2);

            if (kid->parent() != seat) {
                ADD_FAILURE() << "it sits on "
                              << (kid->parent() != nullptr ? kid->parent()->path() : "nothing");
                continue;
            }
            // Over the place's own picture (a ski or a skate glides on with it), else over what
            // catches it: across its width, and reaching into it from above or below.
            const host::Image* picture = seat->find<host::Image>();
            const ViewRect seen = picture != nullptr ? onView(*seat, picture->size) : catching(*seat);
            const ViewRect kidSeen = drawn(*kid);
            EXPECT_GE(kidSeen.middleX(), seen.x0) << "left of its place";
            EXPECT_LE(kidSeen.middleX(), seen.x1) << "right of its place";
            EXPECT_LT(kidSeen.y0, seen.y1) << "below its place";
            EXPECT_GT(kidSeen.y1, seen.y0) << "above its place";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no place found in the game's scenes";
}

} // namespace

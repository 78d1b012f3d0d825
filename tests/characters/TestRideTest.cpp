// The ski-lift ride: 5 seconds after the ride scene starts, the characters named in the two slots
// jump onto the two seats of the lift and cannot be dragged; 3 seconds later every character can.
//
// The scene is tests/fixtures/scenes/Ski.json: the 18 characters of the ride in the order of its
// table (girl3 at scale 1.25, baby2 with its Character switched off by the scene), frozen where
// they stand; a lift whose "lift" state carries its two seats across the view.

#include "characters/Test.h"
#include "characters/Character.h"
#include "frame/StaticVariable.h"
#include "support/SceneTest.h"

#include <algorithm>
#include <optional>

namespace {

using frame::StaticVariable;
using host::Object;
using host::Vec3;

// The order matters: TheEveryRideStep-style lookup kRiders[n - 1] pairs step n with its member, so
// step 10 must find "girl3" at index 9. Moving or inserting a name shifts each later pair.
const std::vector<std::string> kRiders = {"Boy1",  "Boy2",  "Boy3",  "Boy4",  "Boy5",  "Boy6",
                                          "Boy7",  "girl1", "girl2", "girl3", "girl4", "girl5",
                                          "girl6", "girl7", "baby1", "baby2", "baby3", "baby4"};

// Both helpers look their object up again at each call, so they stay right when a test loads the
// scene anew inside a loop.
class RideTest : public testkit::SceneTest {
protected:
    host::Animator& lift() { return at("lift").get<host::Animator>(); }
    // Reads the enabled flag of the child's Character script. The tests take it as the sign of who
    // can be dragged; dragsTo() checks the drag itself.
    bool on(const std::string& kid) { return script<characters::Character>(kid).enabled(); }
};

// Each case fills the slots, loads the scene afresh and stops at four moments: the last frame
// before 5 seconds, the frame that reaches it, the last frame before 8 seconds and the frame that
// reaches that. Checking both sides of each limit pins the seating and the release to a single
// frame.
TEST_F(RideTest, TheNamedCharactersTakeTheirSeatsAtFiveSecondsAndAllCanBeDraggedAtEight) {
    struct Case {
        const char* what;
        std::optional<std::string> name;                         ///< characterName
        std::optional<std::string> name1;                        ///< characterName1
        // Holds just the riders expected to end up on a seat; a slot name that should have no
        // effect is left out, and seatOf() then gives null for it.
        std::vector<std::pair<std::string, std::string>> seated; ///< rider, seat
    };
    // A name counts only when it equals a table entry exactly: "boy1", "Boy1 " and "Boy8" seat
    // nobody. An unset slot and an empty text are separate cases with the same outcome.
    const Case cases[] = {
        {"both slots empty", std::nullopt, std::nullopt, {}},
        {"only the first", "Boy1", std::nullopt, {{"Boy1", "seat1"}}},
        {"only the second", std::nullopt, "girl3", {{"girl3", "seat2"}}},
        {"two names", "Boy7", "baby4", {{"Boy7", "seat1"}, {"baby4", "seat2"}}},
        {"the same name twice: the later step wins", "girl1", "girl1", {{"girl1", "seat2"}}},
        {"other letter case", "boy1", "Girl1", {}},
        {"an added space", "Boy1 ", " girl1", {}},
        {"names outside the table", "Boy8", "baby", {}},
        {"empty texts", "", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The slots are filled before the load, so the ride finds the names there from its first
        // frame.
        setSlots(c.name, c.name1);
        load("Ski");
        // Positions are taken before any frame runs, to show later that whoever is not seated has
        // not moved at all.
        std::map<std::string, Vec3> laidOut;
        for (const auto& kid : kRiders) {
            laidOut[kid] = at(kid).worldPosition();
        }
        // Gives the expected seat, or null for a child who should stay put. The pointer refers to
        // text inside c.seated, which outlives its use in this pass of the loop.
        const auto seatOf = [&](const std::string& kid) -> const char* {
            for (const auto& [rider, seat] : c.seated) {
                if (rider == kid) {
                    return seat.c_str();
                }
            }
            return nullptr;
        };

        // One frame short of 5 seconds: everyone still hangs under "Free" and the lift has not
        // been played.
        frames(framesOf(5) - 1);
        for (const auto& kid : kRiders) {
            EXPECT_EQ(at(kid).parent(), &at("Free")) << kid;
        }
        EXPECT_EQ(lift().plays, 0);

        frames(1);
        // Counts the slots that take effect, not the children seated. With "girl1" in both slots
        // the list has one entry, yet both terms are 1, so two plays are expected.
        const int riders = static_cast<int>(c.name && seatOf(*c.name) != nullptr) +
                           static_cast<int>(c.name1 && seatOf(*c.name1) != nullptr);
        EXPECT_EQ(lift().plays, riders); // asked once per step
        if (riders > 0) {
            EXPECT_EQ(lift().state, "lift");
        }
        for (const auto& kid : kRiders) {
            if (const char* seat = seatOf(kid)) {
                EXPECT_EQ(at(kid).parent(), &at(seat)) << kid;
                EXPECT_EQ(at(kid).localPosition(), (Vec3{0, 0, 0})) << kid;
                // Seating sets the scale instead of multiplying it: girl3 stands at 1.25 and must
                // still come to 0.5, not 0.625.
                EXPECT_EQ(at(kid).localScale(), (Vec3{0.5, 0.5, 0.5})) << kid;
                EXPECT_FALSE(on(kid)) << kid;
            } else {
                EXPECT_EQ(at(kid).parent(), &at("Free")) << kid;
                EXPECT_EQ(at(kid).worldPosition(), laidOut[kid]) << kid;
                // Those left standing keep the state the scene gave them, so baby2 is the one
                // expected to be off.
                EXPECT_EQ(on(kid), kid != "baby2") << kid;
            }
        }
        // Guards against a seat holding someone unexpected. When both slots hold "girl1", seat1
        // must be empty again, as the second step moved her on to seat2.
        for (const char* seat : {"seat1", "seat2"}) {
            const bool taken = std::any_of(c.seated.begin(), c.seated.end(),
                                           [&](const auto& r) { return r.second == seat; });
            EXPECT_EQ(at(seat).childCount(), taken ? 1 : 0) << seat;
        }

        // Again one frame short, now of the release at 8 seconds: the riders' scripts must still
        // be off.
        frames(framesOf(3) - 1);
        for (const auto& [rider, seat] : c.seated) {
            EXPECT_FALSE(on(rider)) << rider;
        }

        frames(1);
        for (const auto& kid : kRiders) {
            // Every character, baby2 too, if a rider was seated; nobody's script changes otherwise.
            EXPECT_EQ(on(kid), riders > 0 || kid != "baby2") << kid;
        }
        // The release gives back dragging but leaves the riders on their seats.
        for (const auto& [rider, seat] : c.seated) {
            EXPECT_EQ(at(rider).parent(), &at(seat)) << rider;
        }
        // The ride reads the slots without emptying them, which is what lets the same names ride
        // again when the scene starts next time.
        EXPECT_EQ(engine().classWide<StaticVariable>().characterName, c.name);
        EXPECT_EQ(engine().classWide<StaticVariable>().characterName1, c.name1);
        // Names that match nobody must pass without a fault too.
        EXPECT_EQ(log(), std::vector<std::string>{});
    }
}

TEST_F(RideTest, RidersIgnoreDragsUntilTheReleaseWhileTheOthersCanBeDraggedAllAlong) {
    setSlots("Boy2", "girl5");
    load("Ski");
    frames(framesOf(5));
    // Kept from the moment of seating, to compare with once the lift has carried the seat onward.
    const Vec3 seat = at("seat1").worldPosition();

    EXPECT_FALSE(dragsTo("Boy2", 2, 1));
    EXPECT_FALSE(dragsTo("girl5", 2, 1));
    // The ride switches off the scripts of its riders alone, so a child standing by can be dragged
    // while the others ride.
    EXPECT_TRUE(dragsTo("girl6", 2, 1));
    EXPECT_EQ(at("girl6").parent(), &at("Free"));

    frames(framesOf(3) - 1);
    // The riders go along with their seats as the lift moves.
    EXPECT_NE(at("seat1").worldPosition(), seat);
    // A rider is a child of its seat at local position zero, so the two world positions stay equal
    // however the lift moves.
    EXPECT_EQ(at("Boy2").worldPosition(), at("seat1").worldPosition());
    EXPECT_EQ(at("girl5").worldPosition(), at("seat2").worldPosition());
    EXPECT_FALSE(dragsTo("Boy2", 2, 1));

    frames(1);
    // An assertion, since the checks after it mean nothing if the drag did not take hold.
    ASSERT_TRUE(dragsTo("Boy2", 2, 1));
    // Dragging takes the rider off the seat and back under "Free", where it stood before the ride.
    EXPECT_EQ(at("Boy2").parent(), &at("Free"));
    EXPECT_NEAR(at("Boy2").worldPosition().x, 2, 1e-9);
    EXPECT_EQ(at("girl5").parent(), &at("seat2")) << "a rider stays on its seat until dragged away";
}

TEST_F(RideTest, TheRideHappensAgainEachTimeItsSceneStartsWhileTheSlotsHoldTheNames) {
    setSlots("baby1", std::nullopt);
    for (int ride = 0; ride < 2; ++ride) {
        SCOPED_TRACE(ride);
        load("Ski");
        // The new load brings a new lift, so its count of plays is 1 in the second ride as well,
        // not 2.
        frames(framesOf(5));
        EXPECT_EQ(at("baby1").parent(), &at("seat1"));
        EXPECT_EQ(lift().plays, 1);
    }
    EXPECT_EQ(engine().classWide<StaticVariable>().characterName, "baby1");
}

TEST_F(RideTest, EveryRideStepIsCallableByItsOwnName) {
    // The steps of the first family seat on `parent`, those of the second on `parent1`; step N
    // seats member N-1.
    for (int n = 1; n <= 18; ++n) {
        SCOPED_TRACE(n);
        // A fresh scene for each n leaves both seats empty, so the counts below come from this
        // pair of steps alone.
        load("Ski");
        const std::string& kid = kRiders[static_cast<std::size_t>(n - 1)];
        auto& ride = *at("Ride").findScript<characters::Test>();

        // The steps are called by the text of their names, so renaming a method makes callMethod
        // fail here.
        ASSERT_TRUE(engine().callMethod(ride, "loadingfalse" + std::to_string(n)));
        EXPECT_EQ(at(kid).parent(), &at("seat1"));
        ASSERT_TRUE(engine().callMethod(ride, "loading1false" + std::to_string(n)));
        EXPECT_EQ(at(kid).parent(), &at("seat2"));
        EXPECT_FALSE(on(kid));
        EXPECT_EQ(lift().plays, 2);
        // The same child was seated twice and can have only one parent: the move to seat2 empties
        // seat1, while the lift was asked to play both times.
        EXPECT_EQ(at("seat1").childCount() + at("seat2").childCount(), 1);
    }
}

// ---- faults from unwired references ----

TEST_F(RideTest, AMissingMemberEndsItsStepBeforeTheLiftAndTheRelease) {
    // ride_unwired.json: `character` has 6 members, member 3 empty, member 4 ("Statue") without a
    // Character script.
    struct Case {
        std::optional<std::string> name;
        std::optional<std::string> name1;
        const char* fault;
        const char* seatedObject; ///< what the step put on a seat before it stopped
    };
    // The fault tells how far a step came. With an empty or absent member nothing is seated; with
    // "Statue" the object is already on its seat and scaled when the lack of a Character stops the
    // step. Step 5 reads character[4], hence the Statue.
    const Case cases[] = {
        {"Boy4", std::nullopt, "Fault in Test.loadingfalse4: character[3] is empty", nullptr},
        {"Boy5", std::nullopt, "Fault in Test.loadingfalse5: Statue has no Character", "seat1"},
        {std::nullopt, "Boy5", "Fault in Test.loading1false5: Statue has no Character", "seat2"},
        {"Boy7", std::nullopt, "Fault in Test.loadingfalse7: character[6] is beyond the end (6 members)",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        setSlots(c.name, c.name1);
        load("ride_unwired");
        script<characters::Character>("Boy2").setEnabled(false); // would be switched on by a release

        frames(framesOf(5));
        // The later check expects an empty log without clearing it first, so this reading also
        // takes the lines out.
        EXPECT_EQ(log(), std::vector<std::string>{c.fault});
        EXPECT_EQ(lift().plays, 0);
        if (c.seatedObject != nullptr) {
            EXPECT_EQ(at("Statue").parent(), &at(c.seatedObject));
            EXPECT_EQ(at("Statue").localScale(), (Vec3{0.5, 0.5, 0.5}));
        }

        // Runs to the moment a release would have come. Boy2, switched off above, would then be
        // on.
        frames(framesOf(3));
        EXPECT_FALSE(on("Boy2")) << "no release was scheduled";
        EXPECT_EQ(log(), std::vector<std::string>{});
    }
}

// The release goes through the members in order and ends at the first fault: members 0 to 2 are
// switched on, and nobody from member 3 onward is.
TEST_F(RideTest, TheReleaseStopsAtTheFirstMissingMember) {
    setSlots("Boy1", std::nullopt);
    load("ride_unwired");
    // Switched off first, so that finding one of them on at the end can only be the work of the
    // release.
    for (const char* kid : {"Boy2", "Boy3", "Boy6"}) {
        script<characters::Character>(kid).setEnabled(false);
    }
    // Five seconds to the seating and three more to the release in one go; the seating itself must
    // log nothing.
    frames(framesOf(8));

    EXPECT_EQ(log(), std::vector<std::string>{"Fault in Test.GEtTrue: character[3] is empty"});
    EXPECT_EQ(at("Boy1").parent(), &at("seat1"));
    EXPECT_EQ(lift().plays, 1);
    EXPECT_TRUE(on("Boy1"));
    EXPECT_TRUE(on("Boy2"));
    EXPECT_TRUE(on("Boy3"));
    EXPECT_FALSE(on("Boy6")) << "member 5 comes after the missing member 3";
}

// The step seats the rider and switches its script off before it needs the lift, so a fault there
// leaves the child seated with no release to follow.
TEST_F(RideTest, ARideWithoutALiftSeatsTheRiderForGood) {
    // ride_no_lift.json: the ride's `lift` is left empty.
    setSlots("Boy1", std::nullopt);
    load("ride_no_lift");
    frames(framesOf(5));
    EXPECT_EQ(log(), std::vector<std::string>{"Fault in Test.loadingfalse1: lift is empty"});
    EXPECT_EQ(at("Boy1").parent(), &at("seat"));
    EXPECT_FALSE(on("Boy1"));

    // Ten seconds go well past the 3 after which a release would come.
    frames(framesOf(10));
    EXPECT_FALSE(dragsTo("Boy1", 2, 1)) << "no release was scheduled";
    EXPECT_EQ(at("Boy1").parent(), &at("seat"));
    EXPECT_EQ(log(), std::vector<std::string>{});
}

} // namespace

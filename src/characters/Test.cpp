#include "characters/Test.h"

#include "characters/Character.h"
#include "frame/StaticVariable.h"
#include "host/Services.h"

#include <array>
#include <optional>

namespace characters {

namespace {

/// A name a slot may hold and the two ride steps that seat its character, one per seat. Row N
/// stands for `character` member N.
struct RideRow {
    const char* name;
    const char* firstSeat;  ///< the step for `characterName`, onto `parent`
    const char* secondSeat; ///< the step for `characterName1`, onto `parent1`
};

constexpr std::array<RideRow, Test::kCharacters> kRide = {{
    {"Boy1", "loadingfalse1", "loading1false1"},
    {"Boy2", "loadingfalse2", "loading1false2"},
    {"Boy3", "loadingfalse3", "loading1false3"},
    {"Boy4", "loadingfalse4", "loading1false4"},
    {"Boy5", "loadingfalse5", "loading1false5"},
    {"Boy6", "loadingfalse6", "loading1false6"},
    {"Boy7", "loadingfalse7", "loading1false7"},
    {"girl1", "loadingfalse8", "loading1false8"},
    {"girl2", "loadingfalse9", "loading1false9"},
    {"girl3", "loadingfalse10", "loading1false10"},
    {"girl4", "loadingfalse11", "loading1false11"},
    {"girl5", "loadingfalse12", "loading1false12"},
    {"girl6", "loadingfalse13", "loading1false13"},
    {"girl7", "loadingfalse14", "loading1false14"},
    {"baby1", "loadingfalse15", "loading1false15"},
    {"baby2", "loadingfalse16", "loading1false16"},
    {"baby3", "loadingfalse17", "loading1false17"},
    {"baby4", "loadingfalse18", "loading1false18"},
}};

/// Schedules, for the row whose name SLOT holds (exactly, letter case included), that row's step
/// STEP for the boarding time. An empty slot names nobody.
void scheduleFor(Test& ride, const std::optional<std::string>& slot, const char* RideRow::*step) {
    if (!slot) {
        return;
    }
    for (const RideRow& row : kRide) {
        if (*slot == row.name) {
            ride.invoke(row.*step, Test::kBoarding);
        }
    }
}

Character& characterOf(host::Object& member) {
    auto* c = member.findScript<Character>();
    if (c == nullptr) {
        throw host::Fault(member.name() + " has no Character");
    }
    return *c;
}

} // namespace

void Test::start() {
    const auto& slots = classWide<frame::StaticVariable>();
    scheduleFor(*this, slots.characterName, &RideRow::firstSeat);
    scheduleFor(*this, slots.characterName1, &RideRow::secondSeat);
}

void Test::seat(int member, const host::Ref& seatRef) {
    host::Object& rider = *character[member];
    rider.setParent(&*seatRef, true);
    rider.setLocalPosition({0, 0, 0});
    rider.setLocalScale({kRiderScale, kRiderScale, kRiderScale});
    characterOf(rider).setEnabled(false);
    lift->get<host::Animator>().play("lift");
    invoke("GEtTrue", kRelease);
}

void Test::GEtTrue() {
    for (int member = 0; member < kCharacters; ++member) {
        characterOf(*character[member]).setEnabled(true);
    }
}

PLAYTOWN_CLASS(Test) {
    PLAYTOWN_FIELD(character);
    PLAYTOWN_FIELD(parent);
    PLAYTOWN_FIELD(lift);
    PLAYTOWN_FIELD(parent1);
    // The 36 ride steps: one per row of the ride table and seat, each reachable by its own name.
    for (int member = 0; member < Test::kCharacters; ++member) {
        const RideRow& row = kRide[static_cast<std::size_t>(member)];
        c.method(row.firstSeat, std::function<void(Test&)>([member](Test& t) { t.seat(member, t.parent); }));
        c.method(row.secondSeat,
                 std::function<void(Test&)>([member](Test& t) { t.seat(member, t.parent1); }));
    }
    PLAYTOWN_METHOD(GEtTrue);
}

} // namespace characters

#include "props/SkateBoard.h"

#include "host/Services.h"

#include <array>

namespace props {

namespace {

using host::Ref;

/// A ride: a board tagged TAG dropped on the step named STEP plays STATE on the animator of
/// BOARD, and the timed call BACK ends it DELAY seconds later.
struct Ride {
    const char* tag;
    const char* step;
    Ref SkateBoard::*board;
    const char* state;
    const char* back;
    double delay; ///< seconds
};

constexpr std::array<Ride, 6> kRides = {{
    {"board1", "step1", &SkateBoard::board1, "board1", "skate1GetTrue1", 4.5},
    {"board1", "step2", &SkateBoard::board1, "board2", "skate1GetTrue2", 3.5},
    {"board1", "step3", &SkateBoard::board1, "board3", "skate1GetTrue3", 4},
    {"board2", "step1", &SkateBoard::board2, "board1", "skate2GetTrue1", 4.5},
    {"board2", "step2", &SkateBoard::board2, "board2", "skate2GetTrue2", 3.5},
    {"board2", "step3", &SkateBoard::board2, "board3", "skate2GetTrue3", 4},
}};

/// The end of a ride: the timed call BACK puts MOVER at SPOT (local units), upright, and switches
/// off the animator of BOARD. The spot is the step's; the board decides which objects move.
struct Rest {
    const char* back;
    Ref SkateBoard::*mover;
    host::Vec3 spot;
    Ref SkateBoard::*board;
};

constexpr std::array<Rest, 6> kRests = {{
    {"skate1GetTrue1", &SkateBoard::skate1, {-478, -209, 0}, &SkateBoard::board1},
    {"skate1GetTrue2", &SkateBoard::skate1, {-335, -233, 0}, &SkateBoard::board1},
    {"skate1GetTrue3", &SkateBoard::skate1, {-199, -291, 0}, &SkateBoard::board1},
    {"skate2GetTrue1", &SkateBoard::skate2, {-478, -209, 0}, &SkateBoard::board2},
    {"skate2GetTrue2", &SkateBoard::skate2, {-335, -233, 0}, &SkateBoard::board2},
    {"skate2GetTrue3", &SkateBoard::skate2, {-199, -291, 0}, &SkateBoard::board2},
}};

/// Tags of the boards, which pass through characters.
constexpr std::array<const char*, 2> kBoardTags = {"board1", "board2"};

} // namespace

void SkateBoard::onDrag() {
    host::Object& self = object();
    self.setWorldPosition(engine().dragFollowPoint());
    self.get<host::BoxCollider>().enabled = false;
    self.get<host::Body>().gravityScale = 0;
    rb->constraints = host::Body::kFreezeAll;
}

void SkateBoard::onEndDrag() {
    host::Object& self = object();
    self.get<host::BoxCollider>().enabled = true;
    rb->constraints = host::Body::kFreezeRotation;
    self.get<host::Body>().gravityScale = 1;
}

void SkateBoard::onCollisionEnter(host::Object& other) {
    host::Object& self = object();
    for (const Ride& ride : kRides) {
        if (self.tag() == ride.tag && other.name() == ride.step) {
            auto& a = (this->*ride.board)->get<host::Animator>();
            a.enabled = true;
            a.play(ride.state);
            invoke(ride.back, ride.delay);
        }
    }
    if (self.name() == "ball" && other.name() == "col") {
        ball->play();
    }
    for (const char* tag : kBoardTags) {
        if (self.tag() == tag && other.tag() == "Player") {
            engine().ignoreContacts(other.collider(), self.collider());
        }
    }
}

PLAYTOWN_CLASS(SkateBoard) {
    PLAYTOWN_FIELD(board1);
    PLAYTOWN_FIELD(board2);
    PLAYTOWN_FIELD(skate1);
    PLAYTOWN_FIELD(skate2);
    PLAYTOWN_FIELD(ball);
    PLAYTOWN_FIELD(rb);
    for (const Rest& rest : kRests) {
        c.method(rest.back, [rest](SkateBoard& s) {
            host::Object& mover = *(s.*rest.mover);
            mover.setLocalPosition(rest.spot);
            mover.setLocalRotation({0, 0, 0});
            (s.*rest.board)->get<host::Animator>().enabled = false;
        });
    }
    c.draggable();
}

} // namespace props

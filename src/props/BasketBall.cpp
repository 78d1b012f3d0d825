#include "props/BasketBall.h"

#include "frame/ScoreText.h"
#include "host/Services.h"

#include <array>

namespace props {

namespace {

/// One ball: the button that throws it, the animation state of the throw and the timed call that
/// brings it back. The row's place in the table is the ball's member number.
struct Row {
    const char* button;
    const char* state;
    const char* back;
};

constexpr std::array<Row, BasketBall::kBalls> kRows = {{
    {"ball1", "ball1", "Ball1GetAnimatorFalse"},
    {"ball2", "basketball1", "Ball2GetAnimatorFalse"},
    {"ball3", "basketball2", "Ball3GetAnimatorFalse"},
    {"ball4", "basketball3", "Ball4GetAnimatorFalse"},
    {"ball5", "basketball4", "Ball5GetAnimatorFalse"},
}};

/// The timed call of ball MEMBER: the throw is over, the ball is solid again and scores.
void ballBack(BasketBall& b, int member) {
    host::Object& ball = *b.ball[member];
    ball.get<host::Animator>().enabled = false;
    ball.get<host::CircleCollider>().enabled = true;
    ++b.classWide<frame::ScoreText>().scorevalue;
    b.sound1->playOneShot(b.sound1fx.path);
}

} // namespace

void BasketBall::OnBtnCLick() {
    const host::Object* selected = engine().selected();
    if (selected == nullptr) {
        throw host::Fault("no object is selected");
    }
    for (int i = 0; i < kBalls; ++i) {
        const Row& row = kRows[static_cast<std::size_t>(i)];
        if (selected->name() != row.button) {
            continue;
        }
        host::Object& b = *ball[i];
        b.get<host::Animator>().enabled = true;
        b.get<host::Animator>().play(row.state);
        b.get<host::CircleCollider>().enabled = false;
        sound2->playOneShot(sound2fx.path);
        invoke(row.back, kReturnDelay);
    }
}

PLAYTOWN_CLASS(BasketBall) {
    PLAYTOWN_FIELD(ball);
    PLAYTOWN_FIELD(sound1);
    PLAYTOWN_FIELD(sound2);
    PLAYTOWN_FIELD(sound1fx);
    PLAYTOWN_FIELD(sound2fx);
    PLAYTOWN_METHOD(OnBtnCLick);
    for (int i = 0; i < BasketBall::kBalls; ++i) {
        c.method(kRows[static_cast<std::size_t>(i)].back, [i](BasketBall& b) { ballBack(b, i); });
    }
}

} // namespace props

#include "frame/ScoreText.h"

#include "host/Object.h"
#include "host/Services.h"

#include <string>

namespace frame {

PLAYTOWN_CLASS(ScoreText) {
    PLAYTOWN_FIELD(Goal);
    PLAYTOWN_CLASS_WIDE(scorevalue);
}

void ScoreText::start() {
    Goal.set(&object());
}

// A display without a text faults here every frame, and the score is never shown.
void ScoreText::update() {
    Goal->text = " " + std::to_string(classWide<ScoreText>().scorevalue);
}

} // namespace frame

#include "frame/ScoreText.h"

#include "host/Object.h"

#include <string>

namespace frame {

std::int32_t ScoreText::scorevalue = 0;

PLAYTOWN_CLASS(ScoreText) { c.field("Goal", &ScoreText::Goal); }

void ScoreText::start() { Goal.set(&object()); }

// A display without a text faults here every frame, and the score is never shown.
void ScoreText::update() { Goal->text = " " + std::to_string(scorevalue); }

} // namespace frame

/*
 * Registers both name slots as class-wide state, not per-object fields.
 */
#include "frame/StaticVariable.h"

namespace frame {

PLAYTOWN_CLASS(StaticVariable) {
    PLAYTOWN_CLASS_WIDE(characterName);
    PLAYTOWN_CLASS_WIDE(characterName1);
}

} // namespace frame

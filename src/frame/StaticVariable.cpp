#include "frame/StaticVariable.h"

namespace frame {

PLAYTOWN_CLASS(StaticVariable) {
    c.classWide("characterName", &StaticVariable::ClassWide::characterName);
    c.classWide("characterName1", &StaticVariable::ClassWide::characterName1);
}

} // namespace frame

#include "frame/StaticVariable.h"

namespace frame {

std::optional<std::string> StaticVariable::characterName;
std::optional<std::string> StaticVariable::characterName1;

PLAYTOWN_CLASS(StaticVariable) {}

} // namespace frame

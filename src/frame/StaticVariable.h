#pragma once

// The two shared name slots: the names of the characters seated on the two lift chairs of a
// location, kept across scene loads so that the ski-lift ride can seat the same characters.
// As a script on an object, StaticVariable does nothing.

#include "host/Registry.h"

#include <optional>
#include <string>

namespace frame {

class StaticVariable : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<StaticVariable>& c);
    struct ClassWide {
        /// The character on the first lift chair; empty at launch.
        std::optional<std::string> characterName;
        /// The character on the second lift chair; empty at launch.
        std::optional<std::string> characterName1;
    };
};

} // namespace frame

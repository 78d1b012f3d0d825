#include "characters/Scripts.h"

#include "characters/Character.h"
#include "characters/CharacterSelection.h"
#include "characters/Sleeper.h"
#include "characters/Test.h"
#include "characters/Wardrobe.h"

namespace characters {

/// The list of what exists in this layer: one line per script class.
void registerScripts(host::Registry& registry) {
    registry.add<Character>();
    registry.add<CharacterSelection>();
    registry.add<Sleeper>();
    registry.add<Test>();
    registry.add<Wardrobe>();
}

} // namespace characters

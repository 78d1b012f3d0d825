/*
 * Adds each script class to the registry it is given, under a string that spells the C++ class
 * name letter for letter, lower-case loading included. A new script needs both its include and its
 * own line here to be registered by this function.
 */
#include "frame/Scripts.h"

#include "frame/ActionSound.h"
#include "frame/ClockDigital.h"
#include "frame/NextScene.h"
#include "frame/ParentsCorner.h"
#include "frame/PressRelay.h"
#include "frame/ScoreText.h"
#include "frame/SoundManager.h"
#include "frame/StaticVariable.h"
#include "frame/loading.h"

namespace frame {

/// The list of what exists in this layer: one line per script class.
void registerScripts(host::Registry& registry) {
    registry.add<ActionSound>("ActionSound");
    registry.add<ClockDigital>("ClockDigital");
    registry.add<loading>("loading");
    registry.add<NextScene>("NextScene");
    registry.add<ParentsCorner>("ParentsCorner");
    registry.add<PressRelay>("PressRelay");
    registry.add<ScoreText>("ScoreText");
    registry.add<SoundManager>("SoundManager");
    registry.add<StaticVariable>("StaticVariable");
}

} // namespace frame

/*
 * Hands the layer's script classes to the class registry by type, in one function that holds no
 * state of its own.
 */
#include "frame/Scripts.h"

#include "frame/ActionSound.h"
#include "frame/ClockDigital.h"
#include "frame/LanguageChoice.h"
#include "frame/NextScene.h"
#include "frame/ParentsCorner.h"
#include "frame/PressRelay.h"
#include "frame/ScoreText.h"
#include "frame/SessionDownload.h"
#include "frame/SoundManager.h"
#include "frame/SoundSwitch.h"
#include "frame/StaticVariable.h"
#include "frame/Wiggle.h"
#include "frame/loading.h"

namespace frame {

/// The list of what exists in this layer: one line per script class.
void registerScripts(host::Registry& registry) {
    // Each class is named as a template argument, so its header has to be included above; a new
    // script of this layer needs both an include and a line here. The lines run alphabetically,
    // ignoring case, which makes a missing one easy to spot.
    registry.add<ActionSound>();
    registry.add<ClockDigital>();
    registry.add<LanguageChoice>();
    registry.add<loading>();
    registry.add<NextScene>();
    registry.add<ParentsCorner>();
    registry.add<PressRelay>();
    registry.add<ScoreText>();
    registry.add<SessionDownload>();
    registry.add<SoundManager>();
    registry.add<SoundSwitch>();
    registry.add<StaticVariable>();
    registry.add<Wiggle>();
}

} // namespace frame

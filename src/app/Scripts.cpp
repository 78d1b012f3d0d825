/*
 * Hands the one registry to each of the four script layers in turn, starting with the frame layer.
 */
#include "app/Scripts.h"

#include "ads/Scripts.h"
#include "characters/Scripts.h"
#include "frame/Scripts.h"
#include "props/Scripts.h"

namespace app {

void registerGameScripts(host::Registry& registry) {
    frame::registerScripts(registry);
    characters::registerScripts(registry);
    props::registerScripts(registry);
    ads::registerScripts(registry);
}

} // namespace app

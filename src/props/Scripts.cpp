#include "props/Scripts.h"

#include "props/BasketBall.h"
#include "props/Buttons.h"
#include "props/ComeBack.h"
#include "props/Eating.h"
#include "props/ItemInHand1.h"
#include "props/PaintScene.h"
#include "props/Particles.h"
#include "props/SkateBoard.h"
#include "props/football.h"
#include "props/juicer.h"

namespace props {

/// The list of what exists in this layer: one line per script class.
void registerScripts(host::Registry& registry) {
    registry.add<BasketBall>();
    registry.add<Buttons>();
    registry.add<ComeBack>();
    registry.add<Eating>();
    registry.add<football>();
    registry.add<ItemInHand1>();
    registry.add<juicer>();
    registry.add<PaintScene>();
    registry.add<Particles>();
    registry.add<SkateBoard>();
}

} // namespace props

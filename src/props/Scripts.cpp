/*
 * Registers the layer's script classes with the host, pairing each C++ type with a string name.
 */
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
    // The name is a literal separate from the type argument, so renaming a class in C++ leaves its
    // registered name as it was until the string changes too.
    registry.add<BasketBall>("BasketBall");
    registry.add<Buttons>("Buttons");
    registry.add<ComeBack>("ComeBack");
    registry.add<Eating>("Eating");
    registry.add<football>("football");
    registry.add<ItemInHand1>("ItemInHand1");
    registry.add<juicer>("juicer");
    registry.add<PaintScene>("PaintScene");
    registry.add<Particles>("Particles");
    registry.add<SkateBoard>("SkateBoard");
}

} // namespace props

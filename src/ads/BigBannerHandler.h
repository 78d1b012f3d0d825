#pragma once

// Shows the large banner while its object is active and hides it when the object goes inactive
// or away. Nothing happens while no large banner script has requested its advert.

#include "host/Registry.h"

namespace ads {

class BigBannerHandler : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<BigBannerHandler>& c);

private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace ads

#pragma once

// Shows the large banner while its object is active and hides it when the object goes inactive
// or away. Nothing happens while no large banner script has requested its advert.

#include "host/Registry.h"

namespace ads {

class BigBannerHandler : public host::Behaviour {
private:
    void onEnable() override;
    void onDisable() override;
};

} // namespace ads

#pragma once

// A loading panel: kept up for 5 seconds after its scene starts, with the banner advert hidden;
// then the panel goes and the banner comes back.

#include "host/Registry.h"

namespace frame {

class loading : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<loading>& c);
    static constexpr double kPanelSeconds = 5;

    host::Ref loadingPanel; ///< the panel shown during the first 5 seconds of its scene

private:
    void start() override;
    host::Sequence loadScene();
};

} // namespace frame

#pragma once

// Shows an interstitial one second after its object becomes active, when the network is there at
// that moment. Before asking the ad service it raises the app-open manager's `isInterstialAdPresent`,
// so that coming back from the interstitial brings up no app-open advert as well.

#include "host/Registry.h"
#include "host/Sequence.h"

#include <memory>

namespace ads {

class AdCaller : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<AdCaller>& c);
    /// The most recently started caller.
    struct ClassWide {
        std::shared_ptr<AdCaller> instance; ///< the most recently started caller; nothing reads it
    };

    /// Asks for the interstitial at once, when the network is reachable.
    void ShowAd();

private:
    static constexpr double kDelaySeconds = 1;

    void start() override;
    void onEnable() override;
    /// Waits a second, then asks for the interstitial (the network was tested before the wait).
    host::Sequence wait();
    /// Raises the flag and asks the ad service, if there is one, to show its interstitial.
    void requestInterstitial();
};

} // namespace ads

#pragma once

// Families mode, a grown-ups' setting kept in the settings store under "families" (0 off, the
// default; 1 on). While it is on, the SDK tags every advert request as child-directed and asks for
// non-personalised adverts only, the app-open advert is neither loaded nor shown, the large banner
// stays hidden, and full-screen adverts are spaced out: none in the first minute of play, and none
// within three minutes of the one before (a location change then shows none). The script
// sits on the setting's switch in the grown-ups' corner: a press flips the setting, its mark shows
// whether it is on, and the adverts already fetched are fetched again under the new setting.

#include "host/Ref.h"
#include "host/Registry.h"

namespace host {
class Engine;
}

namespace ads {

class FamiliesMode : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<FamiliesMode>& c);
    /// The settings store key.
    static constexpr const char* kKey = "families";

    /// The mark shown on the switch while the setting is on.
    host::Ref mark;

    /// Flips the setting.
    void Toggle();

    /// The setting is on.
    static bool on(host::Services& engine);
    /// Hands the setting to the SDK's request configuration; the ad scripts call it before they
    /// request anything.
    static void apply(host::Services& engine);

    /// Seconds of play before the first full-screen advert, and between two, while it is on.
    static constexpr double kQuietStartSeconds = 60;
    static constexpr double kSpacingSeconds = 180;
    /// A full-screen advert may come up now: always while the setting is off.
    static bool fullScreenAllowed(host::Services& engine);

private:
    void onEnable() override;
    void showMark();
};

} // namespace ads

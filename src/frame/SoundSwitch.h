#pragma once

// A grown-ups' sound switch in the grown-ups' corner: the music or the sounds on and off. A press
// flips the setting (kept in the settings store, applied at once through the sound manager), and
// its mark shows while the setting is on.

#include "host/Ref.h"
#include "host/Registry.h"

#include <string>

namespace frame {

class SoundSwitch : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<SoundSwitch>& c);
    /// Which switch: "music" or "sounds" (the settings store key).
    std::string setting = "music";
    /// The mark shown on the switch while the setting is on.
    host::Ref mark;

    /// Flips the setting.
    void Toggle();

private:
    void onEnable() override;
    /// The store key of SETTING; a fault for anything but the two switches.
    [[nodiscard]] const char* key() const;
    void showMark();
};

} // namespace frame

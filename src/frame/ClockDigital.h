#pragma once

// A digital clock showing the phone's local time as HH:MM:SS, rewritten every frame.

#include "host/Registry.h"

#include <string>

namespace frame {

class ClockDigital : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<ClockDigital>& c);
    host::TextRef textClock; ///< the text on the clock's own object, looked up at scene start

    /// The decimal digits of N padded on the left with "0" to at least 2 characters.
    static std::string LeadingZero(int n);

private:
    void start() override;
    void update() override;
};

} // namespace frame

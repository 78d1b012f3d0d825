/*
 * Binds the text of its own object at scene start, then rebuilds the whole time string from the
 * platform's local time each frame.
 */
#include "frame/ClockDigital.h"

#include "host/Services.h"

namespace frame {

PLAYTOWN_CLASS(ClockDigital) {
    PLAYTOWN_FIELD(textClock);
}

std::string ClockDigital::LeadingZero(int n) {
    std::string digits = std::to_string(n);
    // Pads 7 to "07"; 12 passes unchanged.
    return digits.size() < 2 ? std::string(2 - digits.size(), '0') + digits : digits;
}

void ClockDigital::start() {
    textClock.set(&object());
}

void ClockDigital::update() {
    const host::TimeOfDay now = engine().platform().localTime();
    textClock->text = LeadingZero(now.hour) + ":" + LeadingZero(now.minute) + ":" + LeadingZero(now.second);
}

} // namespace frame

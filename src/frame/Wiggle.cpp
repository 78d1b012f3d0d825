/*
 * A press only stamps a start time; each update works the angle out afresh from the time elapsed,
 * so the swing does not depend on the frame rate.
 */
#include "frame/Wiggle.h"

#include "frame/SoundManager.h"
#include "host/Math.h"
#include "host/Services.h"

#include <cmath>

namespace frame {

void Wiggle::Press() {
    // During a wiggle the current angle is a tilted one; taking it as the rest would leave the
    // picture crooked.
    if (!wiggling()) {
        rest_ = object().localRotation().z;
    }
    startedAt_ = engine().now();
    SoundManager::playOneShot(engine(), sound, volume);
}

void Wiggle::update() {
    if (!wiggling()) {
        return;
    }
    const double t = (engine().now() - startedAt_) / kSeconds;
    if (t >= 1) {
        settle();
        return;
    }
    host::Vec3 r = object().localRotation();
    // At t = 0.25 the sine is sin(1.5 pi) = -1, giving 7 * 0.75 * -1 = -5.25 degrees from rest.
    r.z = rest_ + kDegrees * (1 - t) * std::sin(2 * host::kPi * kSwings * t);
    object().setLocalRotation(r);
}

void Wiggle::onDisable() {
    // Hidden mid-wiggle, it shows again at rest.
    if (wiggling()) {
        settle();
    }
}

void Wiggle::settle() {
    host::Vec3 r = object().localRotation();
    r.z = rest_;
    object().setLocalRotation(r);
    startedAt_ = -1;
}

PLAYTOWN_CLASS(Wiggle) {
    PLAYTOWN_FIELD(sound);
    PLAYTOWN_FIELD(volume);
    PLAYTOWN_METHOD(Press);
}

} // namespace frame

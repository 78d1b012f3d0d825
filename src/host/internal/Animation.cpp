/*
 * Advances an object's current animation state by one time step. It moves the Animator's clock,
 * samples the position, rotation, scale and alpha tracks at the new time and writes them to the
 * object, then sends the messages of the events passed on the way. A track without keys leaves its
 * property untouched.
 */
#include "host/internal/Animation.h"

#include "host/Object.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace host {

namespace {
double lerp(double a, double b, double u) {
    return a + (b - a) * u;
}
Vec3 lerp(Vec3 a, Vec3 b, double u) {
    return {lerp(a.x, b.x, u), lerp(a.y, b.y, u), lerp(a.z, b.z, u)};
}

// Keys need no sorting: one scan finds the nearest key on each side of t that carries this value.
// Outside the keyed range the nearest key's value holds, and with no such key the result is empty.
template <class V, class Get>
std::optional<V> sample(const std::vector<AnimationKey>& keys, double t, Get get) {
    const AnimationKey* before = nullptr;
    const AnimationKey* after = nullptr;
    for (const auto& k : keys) {
        if (!get(k)) {
            continue;
        }
        if (k.t <= t && (before == nullptr || k.t >= before->t)) {
            before = &k;
        }
        if (k.t > t && (after == nullptr || k.t < after->t)) {
            after = &k;
        }
    }
    if (before == nullptr && after == nullptr) {
        return std::nullopt;
    }
    if (before == nullptr) {
        return *get(*after);
    }
    if (after == nullptr) {
        return *get(*before);
    }
    // The divisor is positive, since before->t <= t < after->t.
    const double u = (t - before->t) / (after->t - before->t);
    return lerp(*get(*before), *get(*after), u);
}
} // namespace

void animate(Object& o, Animator& an, double dt) {
    auto it = an.states.find(an.state);
    if (it == an.states.end()) {
        return;
    }
    const AnimationState& st = it->second;
    // The floor keeps fmod and the cycle division below from dividing by zero.
    const double length = std::max(st.length, 1e-6);
    const double before = an.time;
    if (!st.loop && before >= length) {
        return; // a finished state holds its last values and drives nothing more
    }
    const double after = before + dt;
    // A looping clock is not wrapped here, because the event cycles below are counted from the
    // running total.
    an.time = st.loop ? after : std::min(after, length);
    const double t = st.loop ? std::fmod(an.time, length) : an.time;
    if (auto p = sample<Vec3>(st.keys, t, [](const AnimationKey& k) { return k.position; })) {
        o.setLocalPosition(*p);
    }
    if (auto r = sample<Vec3>(st.keys, t, [](const AnimationKey& k) { return k.rotation; })) {
        o.setLocalRotation(*r);
    }
    if (auto s = sample<Vec3>(st.keys, t, [](const AnimationKey& k) { return k.scale; })) {
        o.setLocalScale(*s);
    }
    if (auto a = sample<double>(st.keys, t, [](const AnimationKey& k) { return k.alpha; })) {
        if (auto* img = o.find<Image>()) {
            img->color.a = *a;
        }
        if (auto* txt = o.find<Text>()) {
            txt->color.a = *a;
        }
    }
    // Events whose time the state passed in this frame, each cycle of a looping state; a state
    // much shorter than a frame fires each event at most kMaxEventCycles times a frame.
    constexpr int kMaxEventCycles = 8;
    std::vector<std::string> fire;
    for (const auto& ev : st.events) {
        if (st.loop) {
            // First cycle whose event time is not before this frame. With length 2, event at 0.5
            // and a frame from 2.4 to 2.6, ceil(0.95) gives cycle 1, so it fires at 2.5.
            const double first = std::ceil((before - ev.t) / length - 1e-9);
            int cycles = 0;
            double k = std::max(first, 0.0);
            for (int tries = 0; tries < 2 * kMaxEventCycles && cycles < kMaxEventCycles; ++tries, k += 1) {
                const double at = ev.t + k * length;
                if (!(at < after)) {
                    break;
                }
                // The 1e-9 slack can start one cycle early; this drops it.
                if (at >= before) {
                    fire.push_back(ev.method);
                    ++cycles;
                }
            }
        } else if ((ev.t >= before || (before == 0 && ev.t == 0)) && ev.t < after + 1e-12 &&
                   !(ev.t == before && before > 0)) {
            // An event exactly at the frame's end fires now and is excluded next frame; one at
            // time 0 fires on the first.
            fire.push_back(ev.method);
        }
    }
    // Sent last, so handlers find the new pose and clock in place.
    for (const auto& m : fire) {
        o.sendMessage(m);
    }
}

} // namespace host

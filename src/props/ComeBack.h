#pragma once

// Food that comes back: a few seconds after its object is eaten or juiced (switched off by the
// eating or juicing rules), it is back where the scene put it, on its shelf, as it was at the
// start, so that a child can feed again and again. The rules of eating stay as they are; this
// only undoes their end once the moment has passed.
//
// It remembers, when its scene starts it, its object's parent (it comes back drawn over the
// other things there, and a shelf slot it comes back to alone is taken again), placement, body
// settings, collider switch, the switches of its scripts and the shown or hidden state of its
// children and their pictures (a fried fish comes back raw). Only its object's own switch going
// off counts: food hidden with its shelf stays where it is.

#include "host/Registry.h"

#include <memory>
#include <vector>

namespace props {

class ComeBack : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<ComeBack>& c);
    static constexpr double kDefaultDelay = 4;

    /// Seconds from being eaten to being back on the shelf.
    double delay = kDefaultDelay;
    /// Played (as a one-shot) when it is back; may be left empty.
    host::AudioRef sound;

    /// Puts the object back on its shelf as at the start and shows it (the timed call's target).
    void BackOnShelf();

private:
    void start() override;
    void onDisable() override;

    struct Home {
        std::weak_ptr<host::Object> parent;
        host::Vec3 position, scale, rotation;
        bool hasBody = false;
        host::Body body;
        bool hasBox = false;
        bool boxEnabled = true;
        bool parentBoxEnabled = true; ///< a shelf slot is off while it holds its prop
        std::vector<bool> childrenShown;
        std::vector<bool> childrenPictured; ///< the children's pictures switched on
        std::vector<bool> scriptsOn;        ///< the object's scripts' switches, in order
    };
    std::unique_ptr<Home> home_;
    bool pending_ = false;
};

} // namespace props

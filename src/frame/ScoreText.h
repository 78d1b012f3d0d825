#pragma once

// The score display: shows the run's score, a class-wide counter that the basketball buttons
// raise. The score lives for the whole run and is never reset.

#include "host/Registry.h"

#include <cstdint>

namespace frame {

class ScoreText : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<ScoreText>& c);
    struct ClassWide {
        /// The run's score; starts at 0 when the app starts, kept across scene loads.
        std::int32_t scorevalue = 0;
    };

    host::TextRef Goal; ///< the text on the display's own object, looked up at scene start

private:
    void start() override;
    void update() override;
};

} // namespace frame

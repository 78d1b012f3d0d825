// The look of a particle effect: its own style when the scene gives one, else its name's.

#include "app/window/RenderParticles.h"
#include "host/Object.h"

#include <gtest/gtest.h>

TEST(ParticleStyleTest, AGivenStyleWinsOverTheNameAndTheNameIsTheFallback) {
    auto fountain = std::make_shared<host::Object>("fountain");
    auto& p = fountain->add<host::Particles>();
    EXPECT_EQ(app::particleStyleFor(*fountain), app::ParticleStyle::Water);
    p.style = "steam";
    EXPECT_EQ(app::particleStyleFor(*fountain), app::ParticleStyle::Steam);
    p.style = "sparkle";
    EXPECT_EQ(app::particleStyleFor(*fountain), app::ParticleStyle::Sparkle);
}

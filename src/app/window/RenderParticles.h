#pragma once

// The particle effects of the window front end: sprays from the paint cans, sparkles from the
// plants, balloons and music boxes, water from fountains and taps, steam from the coffee
// machine. A scene gives an effect's rate, colour and, optionally, its style; without a style
// its look follows from the names of the effect's object and its parents (see `particleStyleFor`).
//
// Particles live in view pixels, so an effect carried around leaves its particles behind, as
// a spray does. They advance one frame of 1/60 s after every engine frame and are drawn
// where their object stands in the drawing order.

#include "host/internal/Engine.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace app {

enum class ParticleStyle { Spray, Sparkle, Water, Pour, Steam };

/// The look of the effect on OBJECT, from keywords in its own name, then its parents' names.
ParticleStyle particleStyleFor(const host::Object& object);

/// The textures particles are drawn with, made by the renderer.
struct ParticleTextures {
    SDL_Texture* dot = nullptr;  ///< a soft round blob
    SDL_Texture* star = nullptr; ///< a four-pointed twinkle
};

class ParticleField {
public:
    static constexpr std::size_t kMaxPerEffect = 400;
    /// Live particles of all effects together (ten full effects): a scene of many effects at the
    /// highest rate moves and draws no more than that many each frame.
    static constexpr std::size_t kMaxInField = 4000;

    /// One frame of DT seconds for every effect in ENGINE's scene and kept objects: emitting
    /// effects spawn, every particle moves and ages; effects whose object left go.
    void advance(host::Engine& engine, double dt);
    /// Draws the particles of OBJECT's effect, if it has any.
    void draw(SDL_Renderer* renderer, const host::Object& object, const ParticleTextures& textures) const;
    /// Live particles of OBJECT's effect.
    [[nodiscard]] std::size_t count(const host::Object& object) const;
    /// Live particles of every effect.
    [[nodiscard]] std::size_t count() const { return live_; }
    void clear() {
        effects_.clear();
        live_ = 0;
    }

private:
    struct Particle {
        double x = 0, y = 0;   ///< view pixels
        double vx = 0, vy = 0; ///< view pixels per second
        double age = 0, life = 1;
        double size0 = 4, size1 = 4; ///< view pixels, at birth and at death
        double angle = 0, spin = 0;  ///< degrees, degrees per second
        double phase = 0;            ///< twinkle and wobble phase
    };
    struct Effect {
        std::weak_ptr<const host::Object> object;
        ParticleStyle style = ParticleStyle::Sparkle;
        std::minstd_rand random;
        double owed = 0; ///< fractional particles carried to the next frame
        std::vector<Particle> particles;
        std::uint64_t seen = 0;
    };

    void step(Effect& effect, const host::Object& object, const host::Engine& engine, double dt);
    void spawn(Effect& effect, const host::Object& object, const host::Engine& engine);

    std::map<const host::Object*, Effect> effects_;
    std::uint64_t frame_ = 0;
    std::size_t live_ = 0; ///< particles of every effect, kept at most kMaxInField
};

} // namespace app

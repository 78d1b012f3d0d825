#include "app/window/RenderParticles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace app {

namespace {

// Keywords in object names, tried in this order on the effect's own name, then on each parent
// up to the root: a "teapot" pours before "tea" could mean steam.
struct StyleWord {
    std::string_view word;
    ParticleStyle style;
};
constexpr std::array kStyleWords{
    StyleWord{"pour", ParticleStyle::Pour},       StyleWord{"teapot", ParticleStyle::Pour},
    StyleWord{"tap", ParticleStyle::Pour},        StyleWord{"juice", ParticleStyle::Pour},
    StyleWord{"jug", ParticleStyle::Pour},        StyleWord{"steam", ParticleStyle::Steam},
    StyleWord{"smoke", ParticleStyle::Steam},     StyleWord{"coffee", ParticleStyle::Steam},
    StyleWord{"vapo", ParticleStyle::Steam},      StyleWord{"fountain", ParticleStyle::Water},
    StyleWord{"water", ParticleStyle::Water},     StyleWord{"splash", ParticleStyle::Water},
    StyleWord{"spray", ParticleStyle::Spray},     StyleWord{"spry", ParticleStyle::Spray},
    StyleWord{"paint", ParticleStyle::Spray},     StyleWord{"spark", ParticleStyle::Sparkle},
    StyleWord{"star", ParticleStyle::Sparkle},    StyleWord{"glitter", ParticleStyle::Sparkle},
    StyleWord{"sparkle", ParticleStyle::Sparkle},
};

// How each look moves. Speeds in view pixels per second at the canvas's scale, gravity in view
// pixels per second squared (positive falls), sizes in view pixels.
struct StyleParams {
    double speed, speedJitter;
    double spreadDeg; ///< half-angle of the cone around the effect's direction
    bool down;        ///< the cone points down the object (pouring) instead of up
    double gravity;   ///< view pixels per second squared
    double drag;      ///< fraction of the velocity lost per second
    double lifeMin, lifeMax;
    double size0, size1; ///< at birth, at death
    double spawnRadius;  ///< particles start anywhere within it
    double alpha;        ///< opacity at birth
    bool star;           ///< drawn as a twinkle, not a blob
    bool stretch;        ///< drawn stretched along its velocity, like a falling drop
};

StyleParams paramsOf(ParticleStyle style) {
    switch (style) {
    case ParticleStyle::Spray:
        return {380, 70, 13, false, 0, 2.2, 0.5, 0.8, 5, 26, 3, 0.7, false, false};
    case ParticleStyle::Water:
        return {430, 40, 9, false, 520, 0, 1.3, 1.7, 9, 7, 3, 0.9, false, true};
    case ParticleStyle::Pour:
        return {60, 20, 5, true, 900, 0, 0.55, 0.75, 8, 7, 2, 0.9, false, true};
    case ParticleStyle::Steam:
        return {45, 15, 18, false, -20, 0.4, 1.6, 2.4, 12, 52, 6, 0.45, false, false};
    case ParticleStyle::Sparkle:
        break;
    }
    return {50, 30, 180, false, 0, 1.0, 0.7, 1.2, 22, 8, 50, 1.0, true, false};
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

std::uint32_t seedOf(std::string_view name) {
    std::uint32_t h = 2166136261U;
    for (unsigned char c : name) {
        h = (h ^ c) * 16777619U;
    }
    return h == 0 ? 1 : h;
}

double uniform(std::minstd_rand& r, double lo, double hi) {
    return lo + (hi - lo) * (static_cast<double>(r() - std::minstd_rand::min()) /
                             static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min()));
}

/// The factor that sizes an effect: 1 under the canvas (1/135 world unit a unit), larger for
/// effects a scene scaled up, within reason.
double scaleOf(const host::Object& o) {
    return std::clamp(std::abs(o.lossyScale().y) * 135.0, 0.3, 3.0);
}

} // namespace

ParticleStyle particleStyleFor(const host::Object& object) {
    if (const host::Particles* p = object.find<host::Particles>(); p && !p->style.empty()) {
        for (const auto& w : kStyleWords) {
            if (p->style == w.word) {
                return w.style;
            }
        }
    }
    for (const host::Object* o = &object; o != nullptr; o = o->parent()) {
        const std::string name = lower(o->name());
        for (const auto& w : kStyleWords) {
            if (name.find(w.word) != std::string::npos) {
                return w.style;
            }
        }
    }
    return ParticleStyle::Sparkle;
}

void ParticleField::advance(host::Engine& engine, double dt) {
    ++frame_;
    auto visit = [&](const host::Object& o) {
        const host::Particles* p = o.find<host::Particles>();
        if (p == nullptr) {
            return;
        }
        auto it = effects_.find(&o);
        if (it != effects_.end() && it->second.object.lock().get() != &o) {
            live_ -= it->second.particles.size();
            effects_.erase(it); // another object now lives at that address
            it = effects_.end();
        }
        if (it == effects_.end()) {
            if (!p->playing) {
                return;
            }
            Effect e;
            e.object = o.weak_from_this();
            e.style = particleStyleFor(o);
            e.random.seed(seedOf(o.name()));
            it = effects_.emplace(&o, std::move(e)).first;
        }
        it->second.seen = frame_;
        step(it->second, o, engine, dt);
    };
    // Only the engine's live objects with components can have particles playing.
    for (const host::Object* o : engine.world().listed(host::World::kComponentList)) {
        if (!o->destroyed()) {
            visit(*o);
        }
    }
    // An effect whose object went inactive or was destroyed vanishes with it.
    std::erase_if(effects_, [&](const auto& kv) {
        if (kv.second.seen != frame_) {
            live_ -= kv.second.particles.size();
            return true;
        }
        return false;
    });
}

void ParticleField::step(Effect& effect, const host::Object& object, const host::Engine& engine, double dt) {
    const StyleParams sp = paramsOf(effect.style);
    const double k = scaleOf(object);
    for (auto& p : effect.particles) {
        p.age += dt;
        const double keep = std::max(0.0, 1.0 - sp.drag * dt);
        p.vx *= keep;
        p.vy = p.vy * keep + sp.gravity * k * dt;
        if (effect.style == ParticleStyle::Steam) {
            p.vx += std::sin(p.phase + p.age * 3.0) * 18.0 * k * dt; // steam wavers as it rises
        }
        p.x += p.vx * dt;
        p.y += p.vy * dt;
        p.angle += p.spin * dt;
    }
    live_ -= std::erase_if(effect.particles, [](const Particle& p) { return p.age >= p.life; });

    const host::Particles& comp = *object.find<host::Particles>();
    if (comp.enabled && comp.playing && comp.rate > 0) {
        // At most a full effect's worth a frame, whatever the rate says.
        effect.owed =
            std::min(effect.owed + std::max(comp.rate, 0.0) * dt, static_cast<double>(kMaxPerEffect));
        while (effect.owed >= 1) {
            effect.owed -= 1;
            if (effect.particles.size() < kMaxPerEffect && live_ < kMaxInField) {
                spawn(effect, object, engine);
                ++live_;
            }
        }
    } else {
        effect.owed = 0;
    }
}

void ParticleField::spawn(Effect& effect, const host::Object& object, const host::Engine& engine) {
    const StyleParams sp = paramsOf(effect.style);
    auto& r = effect.random;
    const double k = scaleOf(object);
    const host::Vec2 at = engine.camera().worldToScreen(object.worldPosition());
    // The object's up (or down) on screen, turned by its world rotation (counter-clockwise in
    // the world, so clockwise-negative on the y-down screen).
    const double turn = (object.worldRotation() + uniform(r, -sp.spreadDeg, sp.spreadDeg)) * host::kPi / 180;
    const double dir = sp.down ? 1.0 : -1.0;
    const double dx = std::sin(turn) * dir;
    const double dy = std::cos(turn) * dir;
    const double speed = (sp.speed + uniform(r, -sp.speedJitter, sp.speedJitter)) * k;
    const double ring = std::sqrt(uniform(r, 0, 1)) * sp.spawnRadius * k;
    const double ringAngle = uniform(r, 0, 2 * host::kPi);

    Particle p;
    p.x = at.x + std::cos(ringAngle) * ring;
    p.y = at.y + std::sin(ringAngle) * ring;
    p.vx = dx * speed;
    p.vy = dy * speed;
    p.life = uniform(r, sp.lifeMin, sp.lifeMax);
    p.size0 = sp.size0 * k * uniform(r, 0.7, 1.3);
    p.size1 = sp.size1 * k * uniform(r, 0.7, 1.3);
    p.angle = uniform(r, 0, 90);
    p.spin = sp.star ? uniform(r, -120, 120) : 0;
    p.phase = uniform(r, 0, 2 * host::kPi);
    effect.particles.push_back(p);
}

void ParticleField::draw(SDL_Renderer* renderer, const host::Object& object,
                         const ParticleTextures& textures) const {
    const auto it = effects_.find(&object);
    if (it == effects_.end() || it->second.particles.empty()) {
        return;
    }
    const Effect& effect = it->second;
    const StyleParams sp = paramsOf(effect.style);
    const host::Particles* comp = object.find<host::Particles>();
    host::Color c = comp ? comp->color : host::Color{};
    const bool wet = effect.style == ParticleStyle::Water || effect.style == ParticleStyle::Pour;
    if (wet && c == host::Color{}) {
        c = {0.67, 0.84, 1.0, 1.0}; // plain white water would vanish against snow
    }
    SDL_Texture* tex = sp.star ? textures.star : textures.dot;
    if (tex == nullptr) {
        return;
    }
    SDL_SetTextureColorMod(tex, static_cast<Uint8>(std::clamp(c.r, 0.0, 1.0) * 255),
                           static_cast<Uint8>(std::clamp(c.g, 0.0, 1.0) * 255),
                           static_cast<Uint8>(std::clamp(c.b, 0.0, 1.0) * 255));
    for (const auto& p : effect.particles) {
        const double t = std::clamp(p.age / p.life, 0.0, 1.0);
        const double size = p.size0 + (p.size1 - p.size0) * t;
        double alpha = sp.alpha * c.a;
        if (sp.star) {
            alpha *= (0.55 + 0.45 * std::sin(p.phase + p.age * 14.0)) * (1 - t * t); // twinkle
        } else if (wet) {
            alpha *= t < 0.8 ? 1.0 : (1 - t) / 0.2; // drops stay clear, then vanish
        } else {
            alpha *= 1 - t;
        }
        if (alpha <= 0.004 || size <= 0.2) {
            continue;
        }
        SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::clamp(alpha, 0.0, 1.0) * 255));
        double w = size;
        double h = size;
        double angle = p.angle;
        if (sp.stretch) {
            const double v = std::hypot(p.vx, p.vy);
            w = size * std::clamp(1 + v / 400, 1.0, 2.5);
            angle = std::atan2(p.vy, p.vx) * 180 / host::kPi;
        }
        const SDL_FRect dst{static_cast<float>(p.x - w / 2), static_cast<float>(p.y - h / 2),
                            static_cast<float>(w), static_cast<float>(h)};
        SDL_RenderCopyExF(renderer, tex, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
    }
}

std::size_t ParticleField::count(const host::Object& object) const {
    const auto it = effects_.find(&object);
    return it == effects_.end() ? 0 : it->second.particles.size();
}

} // namespace app

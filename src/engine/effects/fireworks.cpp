/*
 * Simulates and draws a fountain of short-lived particles. Each call of `animate` ages the
 * particles, drops the spent ones and emits those that fell due. `draw` works out place, spin and
 * colour from age alone, so nothing but the age changes once a particle is out. The picture is
 * chosen once, in the constructor: the one that the settings name, or a soft disc made in memory.
 */
#include "engine/effects/fireworks.h"

#include <algorithm>
#include <numbers>

#include "engine/core/platform.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_cache.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// A white disc that fades out towards its rim.
class SparkTexture final : public Texture {
public:
    static constexpr int kSide = 32;

    SparkTexture() : Texture({kSide, kSide}) {}

    void read(Revision /*known*/, const Receiver& receive) override {
        std::vector<Color> pixels;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Measured from pixel centres, hence the halves. The alpha falls to 1 at 0.45 of
                // the radius and to 0 at 0.95, so the disc fades out just inside the texture's
                // edge.
                const float distance = (Vec2{x + 0.5, y + 0.5} - size().middle()).length() / (kSide / 2.f);
                pixels.push_back(premultiplied(toBytes({.a = 2 * (1 - distance) - 0.1f})));
            }
        }
        receive({0, kSide, pixels.data()});
    }
};

std::shared_ptr<const Picture> pictureFor(const FireworksSettings& settings) {
    if (settings.picture) return pictures().find(*settings.picture);
    const auto spark = std::make_shared<SparkTexture>();
    return std::make_shared<Picture>(Picture{spark, {{}, spark->size()}});
}

float pick(Spread<float> spread) {
    return platform().random.around(spread.middle, spread.variance);
}

/// The colour with its strongest channel raised to 1, then mixed with `whiteness` parts of white.
ColorF pickBright(const Spread<ColorF>& spread, float whiteness) {
    const auto channel = [&](float ColorF::*member) {
        return std::clamp(pick({spread.middle.*member, spread.variance.*member}), 0.f, 1.f);
    };
    const ColorF color{channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), channel(&ColorF::a)};
    const float peak = std::max({color.r, color.g, color.b});
    // Dividing by the peak keeps the hue: 0.2, 0.4, 0.1 becomes 0.5, 1, 0.25, and a whiteness of
    // 0.1 lifts that to 0.55, 1, 0.325. Black has no hue to keep and turns white.
    const auto raised = [&](float value) { return peak > 0 ? std::lerp(value / peak, 1.f, whiteness) : 1; };
    return {raised(color.r), raised(color.g), raised(color.b), color.a};
}

}  // namespace

Fireworks::Fireworks(FireworksSettings settings) : settings_(std::move(settings)), picture_(pictureFor(settings_)) {
    particles_.reserve(std::max(settings_.particles, 0));
    setAnimating(true);
}

Fireworks::~Fireworks() = default;

Fireworks::Particle Fireworks::emit(float age) const {
    // A picture has colours of its own, which a strong hue would turn to mud.
    const float whiteness = settings_.picture ? 0.75f : 0.1f;
    const float radians = pick(settings_.angle) * std::numbers::pi_v<float> / 180;
    return {Vec2{std::cos(radians), std::sin(radians)} * pick(settings_.speed),
            age,
            pick(settings_.life),
            std::max(pick(settings_.size), 0.f),
            pickBright(settings_.startColor, whiteness),
            pickBright(settings_.endColor, whiteness)};
}

void Fireworks::animate(float seconds) {
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    const auto most = static_cast<float>(settings_.particles);
    // With the defaults this is 1500 / 3.5, about 429 a second. A longer life in the settings does
    // not lower it; the cap below then holds the number down.
    const float rate = most / FireworksSettings{}.life.middle;
    // Each is as old as if it had left on time, so that a long frame makes no clump.
    owed_ = std::min(owed_ + rate * seconds, most - static_cast<float>(particles_.size()));
    while (owed_ >= 1) {
        // What remains owed tells how long ago this particle was due: from 7.5, the first is 6.5 /
        // `rate` seconds old and the last 0.5 / `rate`. One that has already outlived its life is
        // skipped.
        owed_ -= 1;
        if (const Particle particle = emit(owed_ / rate); particle.age < particle.life) particles_.push_back(particle);
    }
}

void Fireworks::draw(DrawList& list, const Transform& transform, Color tint) {
    if (!picture_) return;
    for (const Particle& particle : particles_) {
        const float age = particle.age;
        const float spent = age / particle.life;
        const auto channel = [&](float ColorF::*member) {
            return std::lerp(particle.startColor.*member, particle.endColor.*member, spent);
        };
        const Color color =
            toBytes({channel(&ColorF::r), channel(&ColorF::g), channel(&ColorF::b), channel(&ColorF::a)});
        // Constant acceleration in closed form: at speed 180 straight up and gravity -90, a spark
        // peaks at 180 after 2 seconds and is back at 0 after 4.
        const Transform place = Transform::placing(particle.velocity * age + settings_.gravity * (age * age / 2),
                                                   std::lerp(settings_.startSpin, settings_.endSpin, spent),
                                                   {particle.size, particle.size});
        list.addSoftPicture(*picture_, transform * place, {{-0.5, -0.5}, {1, 1}}, color * tint);
    }
}

}  // namespace engine

/*
 * Configures the `Fireworks` effect in two ways and adds it to a node, which must not be null.
 */
#include "services/particleutils.h"

#include "engine/effects/fireworks.h"

namespace spades::particleutils {
namespace {

using namespace engine;

constexpr int kParticleZ = 2000;

// Turns values from 0 to 255 into fractions: `grey(26, 55)` is a level of about 0.10 with an alpha
// of about 0.22.
constexpr ColorF grey(float level, float alpha) {
    return {level / 255, level / 255, level / 255, alpha / 255};
}

}  // namespace

void addFireworkParticle(Node* node) {
    const FireworksSettings fountain{
        .particles = 250, .startColor = {grey(126, 255), grey(126, 255)}, .endColor = {grey(26, 55), grey(26, 55)}};
    // The middle is worked out from the size that the node has at this call.
    node->add(std::make_unique<Fireworks>(fountain), {.at = node->size().middle(), .z = kParticleZ});
}

void addConfettyParticle(Node* node) {
    const FireworksSettings spray{
        .particles = 103, .gravity = {0, -10}, .speed = {95, 50}, .angle = {45, 20}, .life = {3, 1}};
    node->add(std::make_unique<Fireworks>(spray), {.at = {0, 0}, .scale = 2.1f, .z = kParticleZ});
}

}  // namespace spades::particleutils

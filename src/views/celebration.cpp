/*
 * Adds turning rays and three showers of sparks to a parent node. The constructor gives them no
 * position, so the owner has to call `placeRays` and `placeSparks`, and again when its layout
 * changes. The pointers kept here are good only as long as the parent keeps the nodes.
 */
#include "views/celebration.h"

#include "engine/actions/actions.h"
#include "engine/effects/fireworks.h"

namespace spades {

using namespace engine;

Celebration::Celebration(Node& parent, float globalZ)
    : rays_(parent.add(sprite(file("raybg.png")), {.name = "modalCoinBg", .globalZ = globalZ})) {
    if (rays_) rays_->run(act::forever(act::rotateBy(2, 180)));

    // The showers differ only in name, picture and `endSpin`; the other settings are shared.
    const struct {
        const char* name;
        const char* picture;
        float endSpin;
    } showers[] = {{"particles", "gold_effect_3.png", 26},
                   {"particlesTwo", "gold_effect_4.png", 0},
                   {"particlesThree", "gold_effect_5.png", 0}};
    for (const auto& shower : showers) {
        const FireworksSettings settings{.particles = 200,
                                         .picture = file(shower.picture),
                                         .speed = {150, 50},
                                         .size = {5, 2},
                                         .endSpin = shower.endSpin};
        // Upside down, so that the fountain pours in from above the screen.
        sparks_.push_back(parent.add(std::make_unique<Fireworks>(settings),
                                     {.name = shower.name, .scale = 5, .rotation = 180, .globalZ = globalZ}));
    }
}

void Celebration::placeRays(Vec2 middle, float side) {
    if (rays_) rays_->place({.at = middle, .size = {side, side}});
}

// All the showers get the same source, so their sparks mingle.
void Celebration::placeSparks(Vec2 source) {
    for (Node* shower : sparks_) shower->setPosition(source);
}

}  // namespace spades

/*
 * Puts the queen of spades and her shadow on the scene, plays her sound and starts the timer that
 * reports the end. The scene holds both nodes, and `remove` finds them by name, so no pointers are
 * kept between the two calls.
 */
#include "scenes/table/spades_animation.h"

#include "engine/effects/skeleton.h"
#include "services/sound_manager.h"

namespace spades {

using namespace engine;

namespace {

constexpr const char* kFigureName = "spadesqueen";
constexpr const char* kShadowName = "spadesqueenback";
/// The side of the square that the skeleton is drawn for.
constexpr float kFigureSide = 951;
constexpr float kDuration = 1.0333f;

}  // namespace

void SpadesAnimation::playQueenOfTheSpadesAnimation(float level, std::function<void()> ended) {
    Node& scene = table_.scene;
    const TableGeometry& geometry = table_.geometry;
    const auto [W, H] = geometry.screen;
    scene.add(sprite(frame("maca_anim_shadow.png")),
              {.name = kShadowName, .at = geometry.middle(), .scaledTo = {400, 380}, .z = 4});
    // Landscape goes by the height: a screen 600 high gives a side of 510 and a scale of 510 /
    // 951, about 0.54.
    const float side = geometry.isLandscape() ? 0.85f * H : W;
    Skeleton* figure =
        scene.add(skeleton("spades.json", "spades.atlas"),
                  {.name = kFigureName, .at = {W / 2, level}, .scale = side / kFigureSide, .z = kUnderLayersZ});
    // Without a figure the timer below still starts, so `ended` is still called.
    if (figure) figure->loop("animation");

    SoundManager::playSound(SoundNames::queenspades);
    scene.after(kDuration, "removeAnimation", std::move(ended));
}

void SpadesAnimation::remove() {
    table_.scene.removeChild(kFigureName);
    table_.scene.removeChild(kShadowName);
}

}  // namespace spades

/*
 * Stacks the pictures behind the table and moves them when the screen changes. The constructor
 * gives them a first place along the bottom edge, and `layOut` glides them to where the
 * orientation wants them. A picture may be missing, so the pointers can be null.
 */
#include "scenes/table/table_backdrop.h"

#include <fmt/core.h>

#include "engine/actions/actions.h"
#include "services/nodeutils.h"

namespace spades {

using namespace engine;

namespace {

/// How far the felt is darkened during play.
constexpr int backgroundLayerOpacity = 0;

constexpr const char* kFloorFile = "backgrounds/redbg.jpg";

// Rooms count from 0 but the files from 1: room 0 uses "roombg1.jpg".
std::string feltFile(int room) {
    return fmt::format("backgrounds/roombg{}.jpg", room + 1);
}

}  // namespace

std::vector<std::string> TableBackdrop::imageFiles(int room) {
    return {feltFile(room), kFloorFile};
}

TableBackdrop::TableBackdrop(const TableContext& table) : table_(table) {
    Node& scene = table.scene;
    const Size screen = table.geometry.screen;
    const Vec2 foot{screen.width / 2, 0};
    // clang-format off
    felt_   = scene.add(sprite(file(feltFile(table.selectedRoom))),
                                                                {.name = "background",          .anchor = anchor::kBottom, .at = foot, .scaledTo = screen});
    // There is no veil without felt to darken, which is why its users check for null.
    veil_   = felt_ ? scene.add(gradientLayer(),                {.name = "backgroundLayer",     .opacity = backgroundLayerOpacity}) : nullptr;
    shadow_ = scene.add(sprite(frame("background_shadow.png")), {.name = "backgroundFront",     .anchor = anchor::kBottom, .at = foot, .scaledTo = screen});
    floor_  = scene.add(sprite(file(kFloorFile)),  {.name = "backgroundAltSprite", .anchor = anchor::kTop,    .at = foot, .scaledTo = {screen.width, 0.427 * screen.height + 30}});
    rail_   = scene.add(sprite(frame("under_panel.png")),       {.name = "imgPanel",            .anchor = anchor::kBottom, .at = foot, .scaledTo = {1.3 * screen.width, 110}});
    // clang-format on
}

void TableBackdrop::layOut() {
    const TableGeometry& at = table_.geometry;
    const auto [W, H] = at.screen;
    if (veil_) veil_->setSize(at.screen);
    // clang-format off
    glide(felt_,   {W / 2, 0},                                    {W, H});
    glide(shadow_, {W / 2, 0},                                    {W, H});
    // The floor hangs from its top edge. On a portrait screen 1000 high it runs from 435 down to
    // -42, and the rail from 375 up to 485, so the floor's upper edge falls within the rail. In
    // landscape it runs from 30 to -40, again past the bottom of the screen.
    glide(floor_,  at.pick({W / 2, 30}, {W / 2, 0.375 * H + 60}), {W, at.isLandscape() ? 70 : 0.427 * H + 50});
    glide(rail_,   at.pick({W / 2, 0},  {W / 2, 0.375 * H}),      {1.3 * W, 110});
    // clang-format on
}

void TableBackdrop::fadeForPlay() {
    // The comparison spares an action when the veil already has its usual opacity.
    if (veil_ && veil_->opacity() != backgroundLayerOpacity) veil_->run(act::fadeTo(1, backgroundLayerOpacity));
}

}  // namespace spades

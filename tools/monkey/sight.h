#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "monkey/dice.h"

/// What the monkey sees of the node tree.
namespace spades::monkey {

/// The screen that is running, or the one that takes over at the end of this frame.
[[nodiscard]] engine::Node& visibleScreen();

/// The names of the open layers.
[[nodiscard]] std::vector<std::string_view> openLayers();

/// Where a finger comes down: mostly on a control of the topmost layer, sometimes on any node, or anywhere at all.
[[nodiscard]] engine::Vec2 aim(Dice& dice);
[[nodiscard]] engine::Vec2 anywhere(Dice& dice);
/// The nearest point of the screen.
[[nodiscard]] engine::Vec2 onScreen(engine::Vec2 point);

}  // namespace spades::monkey

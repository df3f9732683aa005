#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace spades {

/// Every layout moves its nodes under this tag, so that a new layout stops what is left of the last.
inline constexpr int layoutActionTag = 1234;
inline constexpr float kLayoutSeconds = 0.2f;

/// A node that could not be made, as for a missing picture, is null; all of these pass over it.
namespace nodeutils {

/// Runs `action` under `tag`, first stopping the node's action with that tag, or all its actions.
void run_action(engine::Node* node, engine::Action action, int tag = layoutActionTag, bool stopSameTag = true,
                bool stopAll = false);

/// Moves a node to `position` and scales it to `size` in `seconds`, as a layout action; with 0 seconds, at once.
void arrange(engine::Node* node, engine::Vec2 position, engine::Size size, float seconds);
/// The same without scaling.
void arrange(engine::Node* node, engine::Vec2 position, float seconds);

/// The usual step of a layout: `arrange` in 0.2 seconds.
inline void glide(engine::Node* node, engine::Vec2 position, engine::Size size) {
    arrange(node, position, size, kLayoutSeconds);
}
inline void glide(engine::Node* node, engine::Vec2 position) {
    arrange(node, position, kLayoutSeconds);
}
/// The same, scaling evenly to that width or height.
void glideToWidth(engine::Node* node, engine::Vec2 position, float width);
void glideToHeight(engine::Node* node, engine::Vec2 position, float height);

/// Sets the position at once.
void put(engine::Node* node, engine::Vec2 position);

/// With `scaleToSize` the node is scaled to `size`; without, that becomes its content size.
void set_bounds(engine::Node* node, engine::Vec2 anchor, engine::Vec2 position, engine::Size size, bool scaleToSize);

/// The middle of an area, no wider than two thirds of its height.
[[nodiscard]] engine::Rect getDesignRect(engine::Size size);

void print_vec2(engine::Vec2 point, std::string_view label);
void print_size(engine::Size size, std::string_view label);

}  // namespace nodeutils

using nodeutils::glide;

}  // namespace spades

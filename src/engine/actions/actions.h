#pragma once

#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/action.h"

/// Actions, for `Node::run`. Each reads its starting value when its turn comes. One of no length completes on the next
/// frame, and however long a frame is, no callback is skipped.
///
///     card->run(sequence(delay(0.2f), easeOut(moveTo(0.3f, spot), 4), call([this] { landed(); })));
namespace engine::act {

[[nodiscard]] Action moveTo(float seconds, Vec2 position);
[[nodiscard]] Action moveBy(float seconds, Vec2 distance);
[[nodiscard]] Action scaleTo(float seconds, Vec2 scale);
[[nodiscard]] Action scaleTo(float seconds, float scale);
/// Turns the short way.
[[nodiscard]] Action rotateTo(float seconds, float degrees);
[[nodiscard]] Action rotateBy(float seconds, float degrees);
/// Changes the content size.
[[nodiscard]] Action resizeTo(float seconds, Size size);
[[nodiscard]] Action fadeTo(float seconds, int opacity);
[[nodiscard]] Action tintTo(float seconds, Color color);

[[nodiscard]] Action delay(float seconds);
[[nodiscard]] Action call(std::function<void()> callback);
[[nodiscard]] Action hide();

/// One after the other.
[[nodiscard]] Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest takes.
[[nodiscard]] Action spawn(std::vector<Action> parts);
[[nodiscard]] Action repeat(Action action, int times);
[[nodiscard]] Action forever(Action action);

/// Progress t becomes t^rate.
[[nodiscard]] Action easeIn(Action action, float rate);
/// Progress t becomes t^(1/rate).
[[nodiscard]] Action easeOut(Action action, float rate);
/// Progress t becomes t^5.
[[nodiscard]] Action quinticIn(Action action);
/// Progress t becomes 1 - (1 - t)^5.
[[nodiscard]] Action quinticOut(Action action);

template <class... Actions>
[[nodiscard]] std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
[[nodiscard]] Action sequence(Action first, More... more) {
    return sequence(listOf(std::move(first), std::move(more)...));
}

template <class... More>
[[nodiscard]] Action spawn(Action first, More... more) {
    return spawn(listOf(std::move(first), std::move(more)...));
}

}  // namespace engine::act

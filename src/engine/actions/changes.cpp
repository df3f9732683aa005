// The actions that do one thing.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine::act {
namespace {

/// A gradual change. `read(node)` gives the starting value, and `write(node, start, progress)` applies a progress from
/// 0 to 1.
template <class Read, class Write>
class Change final : public ActionStep {
public:
    // A negative length becomes 0, so the change is over at once.
    Change(float seconds, Read read, Write write) : ActionStep(std::max(seconds, 0.0f)), read_(read), write_(write) {}

    // Forgetting the start makes a repeated change read the node again, so each round sets out
    // from wherever the node is by then.
    void rewind() override { start_.reset(); }

    // The start is read on the first advance, not when the action is made. For a length of 0.3,
    // time 0.15 writes progress 0.5, and a late frame at 0.35 writes exactly 1. The finished case
    // also avoids dividing by a length of 0.
    bool advance(ActionRun& run, double time) override {
        if (!start_) start_ = std::invoke(read_, run.node);
        const bool over = isOverAt(time);
        write_(run.node, *start_, over ? 1 : static_cast<float>(std::max(time, 0.0) / duration()));
        return over;
    }

    // A shown node wants work on every frame; a hidden one asks for none on account of this
    // change.
    [[nodiscard]] double nextWork(bool shown) const override { return shown ? 0 : kNever; }

private:
    Read read_;
    Write write_;
    std::optional<std::invoke_result_t<Read, Node&>> start_;
};

// Deduces the types of both callables, since the type of a lambda cannot be spelled out by the
// caller.
template <class Read, class Write>
Action change(float seconds, Read read, Write write) {
    return std::make_unique<Change<Read, Write>>(seconds, read, write);
}

class Delay final : public ActionStep {
public:
    using ActionStep::ActionStep;

    bool advance(ActionRun& /*run*/, double time) override { return isOverAt(time); }
    // Waiting itself needs no frame; an enclosing sequence adds this length to find when its next
    // step has work.
    [[nodiscard]] double nextWork(bool /*shown*/) const override { return kNever; }
};

class Instant final : public ActionStep {
public:
    explicit Instant(std::function<void(Node&)> work) : ActionStep(0), work_(std::move(work)) {}

    bool advance(ActionRun& run, double /*time*/) override {
        work_(run.node);
        return true;
    }
    // Visibility is ignored, so callbacks are due on hidden nodes too.
    [[nodiscard]] double nextWork(bool /*shown*/) const override { return 0; }

private:
    std::function<void(Node&)> work_;
};

// These are exact at both ends, so that a node lands on its very target.

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Rounds to the nearest level: 0 to 255 at 0.5 is 127.5, which gives 128. The clamp keeps a target
// such as 300 from wrapping in the cast.
std::uint8_t mix(int from, int to, float t) {
    const float level = std::lerp(static_cast<float>(from), static_cast<float>(to), t);
    return static_cast<std::uint8_t>(std::clamp(std::lround(level), 0L, 255L));
}

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    return change(seconds, &Node::position,
                  [=](Node& node, Vec2 from, float t) { node.setPosition(mix(from, position, t)); });
}

// Whatever else moves the node meanwhile adds to it.
Action moveBy(float seconds, Vec2 distance) {
    // from is the base the distance is added to, and last is the position this action wrote most
    // recently.
    struct Path {
        Vec2 from;
        Vec2 last;
    };
    const auto read = [](const Node& node) { return Path{node.position(), node.position()}; };
    return change(seconds, read, [=](Node& node, Path& path, float t) {
        // Any difference from last was made by something else and shifts the base. With a distance
        // of 10 from 0, halfway writes 5; if the node is then pushed to 8, the base becomes 3 and
        // the move ends at 13.
        path.from += node.position() - path.last;
        path.last = path.from + distance * t;
        node.setPosition(path.last);
    });
}

Action scaleTo(float seconds, Vec2 scale) {
    return change(seconds, &Node::scale, [=](Node& node, Vec2 from, float t) { node.setScale(mix(from, scale, t)); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::rotation, [=](Node& node, float from, float t) {
        // From 350 to 10 the remainder is 20, so halfway is 360 rather than 180. The end would
        // come to 370, so the last step writes the requested 10 instead.
        node.setRotation(t == 1 ? degrees : from + std::remainder(degrees - from, 360.0f) * t);
    });
}

Action rotateBy(float seconds, float degrees) {
    // The angle is not reduced, so 720 makes two full turns.
    return change(seconds, &Node::rotation,
                  [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action resizeTo(float seconds, Size size) {
    return change(seconds, &Node::size, [=](Node& node, Size from, float t) {
        node.setSize({std::lerp(from.width, size.width, t), std::lerp(from.height, size.height, t)});
    });
}

Action fadeTo(float seconds, int opacity) {
    return change(seconds, &Node::opacity,
                  [=](Node& node, int from, float t) { node.setOpacity(mix(from, opacity, t)); });
}

Action tintTo(float seconds, Color color) {
    return change(seconds, &Node::color, [=](Node& node, Color from, float t) {
        node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
    });
}

Action delay(float seconds) {
    return std::make_unique<Delay>(std::max(seconds, 0.0f));
}

Action call(std::function<void()> callback) {
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) {
        // Calling an empty std::function would throw, so an empty callback does nothing.
        if (callback) callback();
    });
}

Action hide() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(false); });
}

}  // namespace engine::act

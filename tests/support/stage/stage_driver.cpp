/*
 * Plays a user against the running stage: touches, keys and text go to its input, and a manual
 * clock moves so that frames pass. Time goes by in step(double), which the other methods reach
 * directly or through waitUntil, so afterFrame sees each frame. An event is followed by a frame
 * before the next one, so a test looks at a stage that has already ticked. Lookups go through the
 * nodes from the last drawn to the first, so the topmost match wins.
 */
#include "support/stage/stage_driver.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace spades::test {

using namespace engine;

namespace {

/// Long enough for a list to forget the finger's speed.
constexpr double kRestBeforeLifting = 0.15;

/// In whole frames, forgiving the rounding of the frame interval.
double framesIn(double seconds) {
    // At 60 frames a second 0.3 s may divide to a hair over 18, which must stay 18 and not become
    // 19.
    return std::ceil(seconds / stage().frameInterval() - 1e-3);
}

template <class Matches>
Node* lastShown(const std::vector<Node*>& nodes, Matches matches) {
    const auto found =
        std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node* each) { return matches(each) && each->isShown(); });
    return found == nodes.rend() ? nullptr : *found;
}

// Tries the next match when the rest of the path is not below this one, so "a/b" is found even if
// the last drawn "a" has no "b". The top itself is skipped, as subtree() includes it.
Node* findBelow(Node& top, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::vector<Node*> nodes = top.subtree();
    for (Node* each : nodes | std::views::reverse) {
        if (each == &top || each->name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return each;
        if (Node* found = findBelow(*each, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace

void StageDriver::step() {
    step(stage().frameInterval());
}

void StageDriver::step(double seconds) {
    // The clock goes first, so the tick already sees the new time.
    clock_.advance(seconds);
    stage().tick();
    if (afterFrame) afterFrame();
}

void StageDriver::wait(double seconds) {
    (void)waitUntil([] { return false; }, seconds);
}

// Asks `done` before the first frame, so it may return true with no time passed. The limit is
// rounded up to whole frames.
bool StageDriver::waitUntil(const std::function<bool()>& done, double limit) {
    const double end = clock_.monotonic() + limit;
    while (!done()) {
        const double left = end - clock_.monotonic();
        if (framesIn(left) < 1) return false;
        // An idle stretch passes in a single tick, cut off at the limit; no idle time given means
        // idle to the end. At least one frame passes, or the loop would stand still at an idle
        // time of zero.
        const double frames = std::max(framesIn(std::min(stage().idleTime().value_or(left), left)), 1.0);
        step(frames * stage().frameInterval());
    }
    return true;
}

void StageDriver::tap(Vec2 point) {
    stage().input().touchBegan(point);
    step();
    stage().input().touchEnded(point);
    step();
}

void StageDriver::tap(const Node* node) {
    if (!node) throw std::runtime_error("there is no node to tap");
    tap(screenBounds(*node).middle());
}

void StageDriver::tap(std::string_view path) {
    const Node* const found = findNode(path);
    if (!found) throw std::runtime_error("there is no node to tap at " + std::string(path));
    tap(found);
}

void StageDriver::drag(Vec2 from, Vec2 to, double seconds, bool fling) {
    stage().input().touchBegan(from);
    step();
    const int steps = std::max(static_cast<int>(framesIn(seconds)), 1);
    for (int i = 1; i <= steps; ++i) {
        // Measured back from `to`, so that the last step has a factor of 0 and lands exactly
        // there, free of rounding.
        stage().input().touchMoved(to + (from - to) * (static_cast<float>(steps - i) / static_cast<float>(steps)));
        step();
    }
    if (!fling) wait(kRestBeforeLifting);
    stage().input().touchEnded(to);
    step();
}

void StageDriver::pressBack() {
    stage().input().backKey();
    step();
}

void StageDriver::type(std::string_view text) {
    stage().input().typeText(text);
    step();
}

void StageDriver::press(EditKey key) {
    stage().input().editKey(key);
    step();
}

Node* StageDriver::findNode(std::string_view path) const {
    // The host's overlay comes before the scene, and the scene itself, which findBelow leaves out,
    // comes last and by its bare name.
    if (Node* found = findBelow(stage().hostOverlay(), path)) return found;
    Scene* const scene = stage().scene();
    if (!scene) return nullptr;
    if (Node* found = findBelow(*scene, path)) return found;
    return scene->name() == path ? scene : nullptr;
}

bool StageDriver::shows(std::string_view path) const {
    const Node* const found = findNode(path);
    return found && found->isShown();
}

std::string StageDriver::textOf(std::string_view path) const {
    const Label* const found = find<Label>(path);
    if (!found) throw std::runtime_error("there is no label at " + std::string(path));
    return found->text();
}

Node* StageDriver::findText(std::string_view text) const {
    return lastShown(allNodes(), [&](const Node* each) {
        const auto* caption = dynamic_cast<const Label*>(each);
        return caption && caption->text() == text;
    });
}

Node* StageDriver::findPicture(std::string_view name) const {
    return lastShown(allNodes(), [&](const Node* each) {
        if (const auto* picture = dynamic_cast<const Sprite*>(each)) return picture->pictureName().name == name;
        const auto* control = dynamic_cast<const Button*>(each);
        return control && control->pictureName().name == name;
    });
}

std::vector<Node*> StageDriver::allNodes() const {
    // The host's overlay is not included, so findText and findPicture do not see it, unlike
    // findNode.
    return stage().scene() ? stage().scene()->subtree() : std::vector<Node*>();
}

Rect StageDriver::screenBounds(const Node& node) {
    return node.toScreen().apply(Rect{{}, node.size()});
}

Screenshot StageDriver::screenshot() {
    // Made at the first screenshot and kept for later ones, so tests that take none do without it.
    if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
    return offscreen_->draw(stage().buildFrame());
}

}  // namespace spades::test

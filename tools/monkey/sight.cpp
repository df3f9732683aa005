/*
 * Reads the engine's node tree to tell which layers are open and where a touch may land.
 * `openLayers` looks only at the direct children of the visible screen, whereas `aim` draws from
 * the whole subtree of the running scene, usually without what lies before a covering node, and
 * falls back on `anywhere` when no draw fits.
 */
#include "monkey/sight.h"

#include <algorithm>

#include "engine/render/viewport.h"
#include "engine/scene/listeners.h"
#include "engine/scene/sprite.h"
#include "engine/stage.h"
#include "engine/ui/widget.h"

namespace spades::monkey {

using namespace engine;

namespace {

/// All that may lie over a screen until the player closes it.
constexpr std::string_view kLayers[] = {
    "AdLoadingView",        "ShowMessageView",        "RewardCoinView", "giftOverlay",
    "privacyPolicyPopup",   "scoreTableLayer",        "settingsLayer",  "exitConfirmationLayer",
    "PlayedCardsLayerView", "admostUserConsentPopup", "LaunchMorvath",  "backgroundLayerMessage",
    "scoreLayer",
};

Vec2 pointOf(const Node& node, Vec2 fractions) {
    return node.toScreen().apply(Vec2{fractions.x * node.size().width, fractions.y * node.size().height});
}

bool isInSight(const Node& node) {
    // The centre alone decides, so a node that hangs half over the edge still counts.
    return node.isShown() && Rect{{}, visibleSize()}.contains(pointOf(node, {0.5, 0.5}));
}

bool takesEveryTouch(const Node* node) {
    return node->listeners() && std::ranges::any_of(node->listeners()->entries(), [](const auto& entry) {
               return entry->touch && !entry->touch->began && entry->touch->swallows;
           });
}

/// Screens test some of their pictures for touches themselves; those have names.
bool looksLikeControl(const Node& node) {
    if (!node.listeners()) return !node.name().empty() && dynamic_cast<const Sprite*>(&node);
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return !widget || widget->reactsAt(pointOf(node, {0.5, 0.5}));
}

}  // namespace

Node& visibleScreen() {
    // A scene about to take over wins over the running one. One of the two must exist, as the
    // result is dereferenced.
    return *(stage().nextScene() ? stage().nextScene() : stage().scene());
}

std::vector<std::string_view> openLayers() {
    std::vector<std::string_view> names;
    for (const Node* node : visibleScreen().children()) {
        // On the bet screen that is the name of a section.
        if (node->name() == "scoreLayer" && visibleScreen().name() == "BetScene") continue;
        const auto* const known = std::ranges::find(kLayers, node->name());
        // Stores the view from `kLayers`, not the node's own name, so the result stays valid after
        // the node is gone.
        if (known != std::end(kLayers)) names.push_back(*known);
    }
    return names;
}

Vec2 aim(Dice& dice) {
    constexpr int kGlances = 200;
    if (dice.oneIn(12)) return anywhere(dice);

    std::vector<Node*> nodes = stage().scene()->subtree();
    const bool careless = dice.oneIn(8);
    if (const auto cover = std::find_if(nodes.rbegin(), nodes.rend(), takesEveryTouch);
        cover != nodes.rend() && !dice.oneIn(6)) {
        // Keeps the last covering node and what follows it. With scene, button, layer, ok and a
        // layer that swallows touches, `cover.base()` points at ok, one step back is the layer,
        // and scene and button go.
        nodes.erase(nodes.begin(), std::prev(cover.base()));
    }
    // Draws may repeat, so the limit ends the search where few nodes or none qualify.
    for (int glance = 0; glance < kGlances; ++glance) {
        const Node& node = *dice.pick(nodes);
        if (!(careless || looksLikeControl(node)) || !isInSight(node)) continue;
        // A node whose centre is in sight may still reach past the edge, hence the clamp.
        return onScreen(pointOf(node, {dice.around(0.5f, 0.5f), dice.around(0.5f, 0.5f)}));
    }
    return anywhere(dice);
}

Vec2 anywhere(Dice& dice) {
    return {dice.fraction() * visibleSize().width, dice.fraction() * visibleSize().height};
}

Vec2 onScreen(Vec2 point) {
    return {std::clamp(point.x, 0.0f, visibleSize().width), std::clamp(point.y, 0.0f, visibleSize().height)};
}

}  // namespace spades::monkey

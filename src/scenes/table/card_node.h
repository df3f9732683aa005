#pragma once

#include "engine/scene/node.h"
#include "model/card.h"

namespace spades {

/// One card as the player sees it, in one of the five faces. It is anchored at its middle, and a tint or a fade
/// reaches all of it.
class CardNode : public engine::Node {
public:
    /// Face up without a card it is a blank. `glowing` lays the hint's halo under it.
    CardNode(const Card* card, bool faceUp, int face, bool glowing = false);

    /// Its own copy, so that the node may outlive the deal.
    [[nodiscard]] const Card& card() const { return card_; }
    [[nodiscard]] bool isFaceUp() const { return faceUp_; }
    /// The scale at which it is as wide as `kTableCardSize`. A new node has it.
    [[nodiscard]] float cardScale() const;

private:
    Card card_;
    bool faceUp_;
};

/// In the face chosen in the shop.
[[nodiscard]] std::unique_ptr<CardNode> createCardInterface(const Card& card, bool faceUp);
/// In face 0, whichever is chosen.
[[nodiscard]] std::unique_ptr<CardNode> createCardInterfaceMiddleAge(const Card& card, bool faceUp);

}  // namespace spades

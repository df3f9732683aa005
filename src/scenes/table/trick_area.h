#pragma once

#include "scenes/table/card_node.h"
#include "scenes/table/table_context.h"

namespace spades {

/// The middle of the table: the cards of the trick, their flight there and their leaving for the taker. They are
/// children of the scene, named "trickCard".
class TrickArea {
public:
    explicit TrickArea(const TableContext& table) : table_(table) {}

    // Each throw is of the card that the match has just put on its trick, and calls `landed` exactly once.

    /// A computer player's card, after some thought.
    void throwBotCard(const Card& card, int seat, std::function<void()> landed);
    /// The human's card, from wherever its node is.
    void throwHumanCard(CardNode& node, std::function<void()> landed);
    /// A card that was played before the match was saved.
    void layDown(const Card& card, int seat);

    /// Gathers the cards and sends them to the taker, while the `points` fly to its score at `scoreAt`.
    void collect(int taker, int points, engine::Vec2 scoreAt, std::function<void()> gone);
    [[nodiscard]] bool isEmpty() const { return cards_.empty(); }
    void clearObjects() { cards_.clear(); }

    /// After a new layout: drops the flying points, and has the cards follow in a moment.
    void layOut();
    /// Moves the cards that lie far from their spots. One in flight is left to land first.
    void PlaceCardsWhenNewOrientation();

private:
    struct Thrown {
        CardNode* node;
        int seat;
        bool landed;
    };

    CardNode& addCard(const Card& card, int seat);
    void playTheCard(CardNode& node, int seat, float wait, std::function<void()> landed);
    void showPoints(int points, engine::Vec2 target, float seconds);
    [[nodiscard]] engine::Vec2 spotOf(const CardNode& node, int seat) const;
    [[nodiscard]] int topZ() const { return static_cast<int>(table_.game().currentTrick.size()); }

    const TableContext& table_;
    /// In playing order.
    std::vector<Thrown> cards_;
};

}  // namespace spades

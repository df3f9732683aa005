#pragma once

#include <optional>

#include "scenes/table/card_node.h"
#include "scenes/table/fan_layout.h"
#include "scenes/table/table_context.h"

namespace spades {

/// The nodes of the cards that the human holds, and their places in the fan. They are children of the scene, named
/// "handCard".
class HandFan {
public:
    /// Makes the listener of a new card.
    using Listen = std::function<engine::TouchListener(CardNode&)>;

    HandFan(const TableContext& table, Listen addEvents) : table_(table), addEvents_(std::move(addEvents)) {}

    /// Replaces the fan by the hand that the human holds now, in the places of a full hand.
    void printDeck(bool faceUp);
    /// The same, with the cards flying in from below. `landed` may be empty.
    void deal(bool faceUp, std::function<void()> landed);
    /// Closes the gaps, or follows a new layout. The node of `keep` is given its new spot but is not moved there.
    void arrangePositionsAfterPlay(bool instant, const Card* keep = nullptr);
    /// Where closing the gaps would put a card of this fan, counting it in even if it has been played. Moves nothing.
    [[nodiscard]] std::optional<FanSpot> spotAfterPlay(const Card& query) const;

    /// Unless `lock`, makes the legal cards playable and greys the others. With it all are white and none is playable.
    void MakeCardsMoveAvailable(bool lock);
    [[nodiscard]] bool isPlayable(const CardNode& node) const;

    /// Returns a card that was lifted or dragged to its place.
    void undoLocalZorder(CardNode& node);
    /// Lets go of a card that has been played: the node stays on the scene, and takes no more touches.
    void release(CardNode& node);

    [[nodiscard]] bool isFaceUp() const { return !slots_.empty() && slots_.front().node->isFaceUp(); }
    /// From the left, the upper row first.
    [[nodiscard]] std::vector<CardNode*> nodes() const;
    /// Null when the card is not in the fan.
    [[nodiscard]] CardNode* nodeOf(const Card& card) const;

private:
    struct Slot {
        CardNode* node;
        Card* card;
        /// Its place in the deal, which decides its row.
        int place;
        engine::Node::ListenerId listener;
        FanSpot spot;
    };

    [[nodiscard]] const Slot* slotOf(const CardNode& node) const;
    [[nodiscard]] std::vector<int> heldPlaces() const;
    static void settle(const Slot& slot);

    const TableContext& table_;
    Listen addEvents_;
    /// The hand as it was laid out, by place, and the measures of its nodes.
    std::vector<Card> dealt_;
    FanCard fanCard_;
    /// Those of its cards that are still held.
    std::vector<Slot> slots_;
};

}  // namespace spades

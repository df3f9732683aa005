#pragma once

#include "scenes/table/hand_fan.h"

namespace spades {

/// Turns touches on the hand into a played card. A card is played by a tap, or in double-tap mode by a second tap on
/// the card that the first has raised; and in either mode by dragging it up past the human's box.
class CardInput {
public:
    struct Hooks {
        /// Whether the table waits for a card, with nothing over it.
        std::function<bool()> acceptsCard;
        /// Returns whether the card was taken.
        std::function<bool(CardNode&)> play;
        /// A touch on a card has ended.
        std::function<void()> touched;
    };

    CardInput(const TableContext& table, HandFan& fan, Hooks hooks);

    /// The listener for one card of the hand.
    [[nodiscard]] engine::TouchListener addEvents(CardNode& card);
    /// Puts back at once a card that is raised or being dragged; what is left of that touch does nothing.
    void dropSelection();

private:
    bool began(CardNode& card, engine::Touch& touch);
    void moved(CardNode& card, const engine::Touch& touch);
    void ended(CardNode& card);

    void raise(CardNode& card);
    void sendBack();

    const TableContext& table_;
    HandFan& fan_;
    Hooks hooks_;
    double lastCardTouchTime_;
    /// The card under the finger, or the one that a first tap has left raised.
    engine::Handle<CardNode> selectedCard_;
    engine::Handle<CardNode> returningCard_;
    /// What lifting the finger will do.
    enum class Gesture { raising, throwing, dragging } gesture_ = Gesture::throwing;
};

}  // namespace spades

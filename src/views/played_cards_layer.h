#pragma once

#include "model/card.h"
#include "views/screen.h"

namespace spades {

/// The review of the hand's tricks: a panel that slides in over the table, with a column for each trick and the newest
/// at the left. The first time that there are more than fit, it scrolls through them by itself. A change of size starts
/// it afresh. The back key is its owner's business.
struct PlayedCardsLayer {
    static constexpr const char* kViewName = "PlayedCardsLayerView";

    /// Makes a card face up, at the scale that it has in the hand.
    std::function<std::unique_ptr<engine::Node>(const Card&)> createCard;
    /// Called when its own button closes it.
    std::function<void()> onClosed;

    /// `currentTrick` may be empty. Both are copied.
    void show(Screen& screen, const std::vector<Round>& rounds, const Cards& currentTrick) const;
};

}  // namespace spades

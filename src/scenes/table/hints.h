#pragma once

#include <ctime>

#include "scenes/table/bid_panel.h"
#include "scenes/table/hand_fan.h"

namespace spades {

/// The suggested card and the suggested bid. Depending on the hint mode each is shown at the press of a button, or by
/// itself, once, after a spell without touches.
class Hints {
public:
    enum class Cause { button, timer };

    Hints(const TableContext& table, const HandFan& fan) : table_(table), fan_(fan) {}

    /// The spell without touches, in seconds. It is shorter in the first hand that the player ever plays.
    static constexpr int kUsualDelay = 6;
    static constexpr int kBeginnerDelay = 4;
    int hintDelay = kUsualDelay;

    /// These start or stop the wait for the card hint, for the bid hint, and for whichever is due.
    void hintOperations(bool on);
    void hintOperationsBid(bool on);
    void setWaiting(bool on);
    /// Starts a running wait over.
    void recordTouchTime();

    void showHint(Cause cause);
    /// Forgets the suggested card: the position has changed.
    void clearCardHint();
    /// Takes the glow off the suggested card, which is about to move.
    void removeGlow();

    /// From now on, and while that panel is open, it is the bid that is hinted.
    void beginBid(BidPanel& panel);
    void showHintBid(Cause cause);

private:
    void startTimer(const char* key, void (Hints::*show)(Cause));
    /// Whether the hint is to be shown now; if so it is reported, and its timer stopped.
    [[nodiscard]] bool isDue(Cause cause, const char* timerKey, const std::string& event);
    [[nodiscard]] CardNode* chooseCard() const;

    const TableContext& table_;
    const HandFan& fan_;
    engine::Handle<BidPanel> bidPanel_;
    int suggestedBid_ = kNoBid;
    engine::Handle<CardNode> cardHintTarget_;
    std::tm lastTouchTime_{};
};

}  // namespace spades

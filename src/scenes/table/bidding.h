#pragma once

#include "scenes/table/blind_nil_offer.h"
#include "scenes/table/deal_again_button.h"
#include "scenes/table/layer_switch.h"
#include "scenes/table/player_boxes.h"

namespace spades {

/// One round of bids. An arrow walks round the table from the first player; the computer players bid as it reaches
/// them, and the human is offered a blind nil and then the bid panel.
class Bidding {
public:
    struct Hooks {
        std::function<void()> humanHasBid;
        /// The human has turned the cards up: to bid blind nil, already made, or to choose a bid on them.
        std::function<void()> handShown;
        /// All four bids are in, and every seat knows them.
        std::function<void()> ended;
        std::function<void()> dealAgainPressed;
    };

    Bidding(const TableContext& table, PlayerBoxes& boxes, HandFan& fan, Hints& hints, const LayerSwitch& layers,
            Hooks hooks);

    /// A new hand has been dealt face down: it may be bid blind nil.
    void handDealt() { handNotShownYet_ = true; }
    /// Before a saved round is taken up: whether the human had yet to see the cards. Once the human has bid, they have.
    void restore(bool handNotShownYet);
    /// Starts the round, or takes it up at the seat whose bid is awaited. A human who has seen the cards is offered no
    /// blind nil.
    void start();
    /// Takes the panel away without a bid, before the hand is dealt again.
    void closePanel();
    void layOut();

    /// Whether the bid panel is open.
    [[nodiscard]] bool awaitsBid() const { return panel_ != nullptr; }
    /// Until the human has seen the cards of this hand.
    [[nodiscard]] bool handNotShownYet() const { return handNotShownYet_; }
    /// Null unless it is.
    [[nodiscard]] DealAgainButton* dealAgainButton() const { return dealAgain_; }

private:
    using Steps = std::vector<engine::Action>;

    /// The turns of the computer seats from `first` up to, but not including, `end`.
    [[nodiscard]] Steps botTurns(int first, int end);
    [[nodiscard]] engine::Action arrowTo(int seat);
    [[nodiscard]] engine::Action pause() const;
    void guessHowMany(int seat);

    void askForBlindNil();
    void BlindBidButtonClicked(BlindNilOffer::Choice choice);
    /// Also turns the cards up.
    void closeAskForBlindNil();
    /// Opens the bid panel.
    void passCards();
    /// Takes the human's bid from the panel.
    void exchangeCards(int bid);
    void takeHumanBid(int bid, const std::string& event);
    /// The panel's sound and report, then `closeBidding`.
    void confirmBid();
    /// Takes the panel away, and shows every bid made.
    void closeBidding();
    /// The computer players who bid after the human, one by one, and then the start of play.
    void bidAfterHuman();

    /// `kNobody` takes the arrow away and shares the bids.
    void repositionTurnIndicator(int seat);
    static constexpr int kNobody = -1;

    const TableContext& table_;
    PlayerBoxes& boxes_;
    HandFan& fan_;
    Hints& hints_;
    const LayerSwitch& layers_;
    Hooks hooks_;
    engine::Handle<BlindNilOffer> offer_;
    engine::Handle<BidPanel> panel_;
    engine::Handle<DealAgainButton> dealAgain_;
    int turnIndicatorSeat_ = kNobody;
    bool handNotShownYet_ = true;
};

}  // namespace spades

#pragma once

#include "scenes/table/table_context.h"
#include "views/pop_up.h"

namespace spades {

/// What may come between two hands, over the score table: an interstitial at no more than every second break or, until
/// the player has answered it, the question of consent to advertising.
class Intermission {
public:
    explicit Intermission(const TableContext& table) : table_(table) {}

    /// At the end of a hand that leaves the match open.
    void offer();
    /// Null unless the question is being asked.
    [[nodiscard]] PopUp* privacyPopUp() const { return privacyPopUp_; }
    /// The screen's size has changed.
    void layOut() { forcesAfterAnswer_ = false; }

private:
    void askForConsent();
    void answer(int choice);
    void showInterstitialAd();

    const TableContext& table_;
    engine::Handle<PopUp> privacyPopUp_;
    bool interstitialJustShown_ = false;
    /// The next interstitial is shown whenever there is one, and not only by chance.
    bool forceInterstitial_ = true;
    /// An answer forces the one that follows it, unless the screen was turned while the question stood.
    bool forcesAfterAnswer_ = false;
};

}  // namespace spades

#pragma once

#include "scenes/table/table_context.h"
#include "services/core/ad_listeners.h"
#include "views/pop_up.h"

namespace spades {

/// What may come between two hands, over the score table: an interstitial at no more than every second break or, until
/// the player has answered it, the question of consent to advertising. When an interstitial is due and none is shown,
/// our other card game may be promoted in its place.
class Intermission final : public AdMostInterstitalAdListener {
public:
    /// `setBusy` is told whether an interstitial covers the screen.
    Intermission(const TableContext& table, std::function<void(bool)> setBusy)
        : table_(table), setBusy_(std::move(setBusy)) {}

    /// At the end of a hand that leaves the match open.
    void offer();
    /// The screen's size has changed.
    void layOut() { forcesAfterAnswer_ = false; }

private:
    void askForConsent();
    void answer(int choice);
    void showInterstitialAd();

    void interstitialOnShow(const std::string& /*text*/) override { setBusy_(true); }
    void interstitialOnDismiss(const std::string& /*text*/) override { ended("INTERSTITIAL_AD_DISMISS"); }
    void interstitialOnFail(int /*code*/) override { ended("INTERSTITIAL_AD_FAIL"); }
    void interstitialOnComplete(const std::string& /*text*/) override { ended("INTERSTITIAL_AD_COMPLETE"); }
    void interstitialOnClick(const std::string& /*text*/) override { ended("INTERSTITIAL_AD_CLICK"); }
    void interstitialOnAdRevenuePaid(double revenue, const std::string& first, const std::string& second) override;
    void ended(const char* event);

    const TableContext& table_;
    std::function<void(bool)> setBusy_;
    engine::Handle<PopUp> privacyPopUp_;
    bool interstitialJustShown_ = false;
    /// The next interstitial is shown whenever there is one, and not only by chance.
    bool forceInterstitial_ = true;
    /// An answer forces the one that follows it, unless the screen was turned while the question stood.
    bool forcesAfterAnswer_ = false;
};

}  // namespace spades

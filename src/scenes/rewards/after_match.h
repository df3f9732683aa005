#pragma once

#include "scenes/rewards/outcome.h"
#include "services/core/ad_most_manager.h"
#include "views/screen.h"

namespace spades {

/// What the opening of a result screen sets off. A new level is rewarded; failing that, a loser's empty purse is topped
/// up. Then comes an interstitial, in place of which a winner is asked for a review once ever.
///
/// Returns the coins that will be credited when the player closes the overlay that this may have put on `screen`.
int applyAfterMatchRules(Screen& screen, const Outcome& outcome);

/// Reports how the interstitials of a result screen went, for as long as it lives.
class InterstitialReport final : private AdMostInterstitalAdListener {
public:
    explicit InterstitialReport(const char* category) : category_(category) {}

private:
    void interstitialOnDismiss(const std::string& /*text*/) override { report("INTERSTITIAL_AD_DISMISS"); }
    void interstitialOnFail(int /*code*/) override { report("INTERSTITIAL_AD_FAIL"); }
    void interstitialOnComplete(const std::string& /*text*/) override { report("INTERSTITIAL_AD_COMPLETE"); }
    void interstitialOnClick(const std::string& /*text*/) override { report("INTERSTITIAL_AD_CLICK"); }
    void interstitialOnAdRevenuePaid(double revenue, const std::string& first, const std::string& second) override;

    void report(const char* action) const;

    const char* category_;
    AdRegistration registration_{nullptr, this};
};

}  // namespace spades

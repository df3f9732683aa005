/*
 * Fills the break after a hand with an interstitial, a consent question or a promotion. offer()
 * picks the path: with a stored answer it goes straight to showInterstitialAd, otherwise it may
 * ask first, and answer() then leads to the same place. setBusy_ is told true when an interstitial
 * shows and false when a callback reports its end.
 */
#include "scenes/table/intermission.h"

#include <utility>

#include "services/core/build_settings.h"
#include "services/core/localization.h"
#include "services/core/operations.h"
#include "services/core/stored_keys.h"
#include "services/core/timer_operations.h"
#include "views/launch_morvath.h"
#include "views/screen_events.h"

namespace spades {

namespace {

enum Answer : int { kDecline = 0, kAccept = 1, kReadPolicy = 2 };
constexpr int kUnanswered = -1;

void logConsent(const char* action, int value) {
    logAction("PRIVACY_POLICY", action, value);
}

}  // namespace

void Intermission::offer() {
    // The exchange clears the flag as it reads it, so a break that follows a shown interstitial is
    // skipped and the one after it is open again.
    if (std::exchange(interstitialJustShown_, false) || !ThirdPartyManager::isInterstitialAdAvailableNow()) return;
    if (keys::PRIVACY_POLICY_ACCEPTED.get() != kUnanswered) {
        showInterstitialAd();
    } else if (table_.game().tricksHistory.size() >= 2) {
        forceInterstitial_ = false;
        // A draw above 75 lets this break pass without a question or an interstitial.
        if (Operations::getRandomNumber(0, 100) <= 75) askForConsent();
    }
}

void Intermission::askForConsent() {
    logConsent("PRIVACY_POLICY_ASKED", 2);
    forcesAfterAnswer_ = true;
    // The order must match Answer, since the choice that comes back is compared with 0, 1 and 2.
    const std::vector entries{localize("popup_privacy_policy_negative"), localize("popup_privacy_policy_positive"),
                              "#" + localize("popup_privacy_policy_link")};
    privacyPopUp_ = table_.scene.add(
        std::make_unique<PopUp>(localize("popup_privacy_policy_title"), localize("popup_privacy_policy_content"),
                                entries, [this](int choice) { answer(choice); }),
        {.name = "privacyPolicyPopup", .z = kTopmostZ});
}

void Intermission::answer(int choice) {
    if (choice == kReadPolicy) {
        engine::platform().device.openUrl(std::string(buildSettings::privacyPolicyUrl()));
        // Nothing is stored, so the question still awaits its answer.
        return;
    }
    // A choice that names no entry is no answer.
    if (choice != kAccept && choice != kDecline) return;
    if (choice == kDecline) timerOperations::setCurrentDate();
    keys::PRIVACY_POLICY_ACCEPTED.set(choice);
    logConsent(choice == kAccept ? "PRIVACY_POLICY_ACCEPTED" : "PRIVACY_POLICY_DENIED", choice);
    privacyPopUp_->remove();
    // Set before the call below, which uses it up.
    forceInterstitial_ = forcesAfterAnswer_;
    showInterstitialAd();
}

void Intermission::showInterstitialAd() {
    // The force lasts for one attempt, whether or not an interstitial is shown.
    interstitialJustShown_ = ThirdPartyManager::showInterstitialAdNow(std::exchange(forceInterstitial_, false), 100);
    if (interstitialJustShown_) {
        setBusy_(true);
        table_.log("INTERSTITIAL_AD_SHOWN");
    } else if (ThirdPartyManager::ifLaunchMorvathGame()) {
        LaunchMorvath::offer(table_.scene);
    }
}

void Intermission::interstitialOnAdRevenuePaid(double revenue, const std::string& first, const std::string& second) {
    ThirdPartyManager::logEvent(kGameEvent, "INTERSTITIAL_AD_REVENUE_PAID",
                                revenueLabel(revenue, first, second, "interstitial"), playerLevel());
    setBusy_(false);
}

void Intermission::ended(const char* event) {
    logAction(kGameEvent, event, playerLevel());
    // Several callbacks end here, so setBusy_ may hear false more than once for one interstitial.
    setBusy_(false);
}

}  // namespace spades

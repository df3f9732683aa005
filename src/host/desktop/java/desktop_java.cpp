/*
 * Answers calls to the Java layer by method name: queries return a value, requests start an
 * advertisement, and other calls return an empty value. A request loads a video after a delay or
 * puts a card on the host overlay, and its events all go through one callback thread, which keeps
 * them in the order they were posted. While card_ refers to a card, a further advertisement is
 * refused.
 */
#include "host/desktop/java/desktop_java.h"

#include <ostream>

#include "engine/core/platform.h"
#include "engine/stage.h"
#include "host/desktop/java/call_trace.h"
#include "services/core/java_calls.h"
#include "services/core/localization.h"
#include "services/native_callbacks.h"

namespace spades::desktop {
namespace {

/// Where a mediation service would name the network that served the advertisement.
constexpr const char* kNetwork = "desktop";
constexpr const char* kCurrency = "USD";
constexpr int kNoAdvertisement = 400;

void reportVideo(bool watched) {
    // A card closed early brings the dismissal alone, without completion or reward.
    if (watched) {
        native::rewardedOnComplete(kNetwork);
        native::rewardedOnReward(1);
        native::rewardedOnAdRevenuePaid(0, kNetwork, kCurrency);
    }
    native::rewardedOnDismiss(kNetwork);
}

void reportInterstitial(bool watched) {
    if (watched) {
        native::interstitialOnComplete(kNetwork);
        native::interstitialOnAdRevenuePaid(0, kNetwork, kCurrency);
    }
    native::interstitialOnDismiss(kNetwork);
}

void reportNoVideo() {
    native::rewardedOnFail(kNoAdvertisement);
}

}  // namespace

engine::JavaValue DesktopJava::call(const engine::JavaCall& call) {
    if (trace_) {
        // Keeps the lines whole when calls come from several threads.
        const std::scoped_lock lock(traceMutex_);
        *trace_ << toJson(call) + '\n' << std::flush;
    }

    const auto is = [&](const java::Method& method) { return call.method == method.name; };
    if (is(java::kIsRewardedAdAvailable)) return videoLoaded_;
    // Set-up that has finished without a video is what makes the screens dim their offers.
    if (is(java::kIsInitRewardedADone)) return videoLoaded_ || ads_ == Ads::none;
    if (is(java::kIsInterstitialAdAvailable)) return hasInterstitial();
    if (is(java::kGetLocale)) return locale_;

    if (is(java::kInitRewardedAd)) loadVideo();
    if (is(java::kShowRewardedAd)) showVideo();
    if (is(java::kShowInterstitialAd)) showInterstitial();
    return {};
}

void DesktopJava::endAdvertisement() {
    // What the game hears may be that a video has loaded, which it then shows.
    do {
        // The order matters: close() posts the report, the wait lets the callback thread deliver
        // it, and only then can draining the queue bring it to the game.
        if (card_) card_->close();
        waitForCallbacks();
        engine::platform().mainQueue.drain();
    } while (card_);
}

void DesktopJava::loadVideo() {
    if (ads_ == Ads::none) return callbacks_.post(reportNoVideo);
    engine::stage().hostOverlay().after(kLoadingSeconds, "loadVideo", [this] {
        // Showing a video does not reset this, so later ones need no loading.
        videoLoaded_ = true;
        callbacks_.post([] { native::rewardedOnReady(kNetwork); });
    });
}

void DesktopJava::showVideo() {
    if (!videoLoaded_ || card_) return callbacks_.post(reportNoVideo);
    // Posted before the card exists, so that the game hears of the showing before its end.
    callbacks_.post([] { native::rewardedOnShow(kNetwork); });
    showCard("RC_MESSAGE_VIDEO_INFO", reportVideo);
}

void DesktopJava::showInterstitial() {
    if (!hasInterstitial()) return callbacks_.post([] { native::interstitialOnFail(kNoAdvertisement); });
    callbacks_.post([] { native::interstitialOnShow(kNetwork); });
    showCard("ABOUT_THANK", reportInterstitial);
}

void DesktopJava::showCard(std::string_view captionKey, void (*report)(bool)) {
    // The card calls back into this object, which therefore has to outlive it. Nothing here clears
    // card_ afterwards: the handle is relied on to test false once the card has removed itself.
    const auto onEnd = [this, report](bool watched) { callbacks_.post([=] { report(watched); }); };
    card_ = engine::stage().hostOverlay().add(std::make_unique<AdCard>(localize(captionKey), onEnd));
}

}  // namespace spades::desktop

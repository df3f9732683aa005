#pragma once

#include "engine/core/single.h"
#include "services/core/ad_listeners.h"
#include "services/core/java_calls.h"

namespace spades {

/// Asks the Java layer for advertisements, and knows who is listening. Screens ask through `ThirdPartyManager`.
///
/// Only the rendering thread comes here: an event is handed to it before its listener is looked up, so no event can
/// meet a screen that is gone or half destroyed.
class AdMostManager : public engine::Single<AdMostManager> {
public:
    [[nodiscard]] static AdMostManager& getInstance() { return instance(); }

    static void showInterstitialAd() { java::kShowInterstitialAd.call(); }
    static void showRewardedAd() { java::kShowRewardedAd.call(); }
    [[nodiscard]] static bool isRewardedAdAvailable() { return java::kIsRewardedAdAvailable.ask(); }
    /// Starts loading a rewarded video.
    static void initRewardedAd() { java::kInitRewardedAd.call(); }
    [[nodiscard]] static bool isInitRewardedADone() { return java::kIsInitRewardedADone.ask(); }
    [[nodiscard]] static bool isInterstitialAdAvailable() { return java::kIsInterstitialAdAvailable.ask(); }

    /// Null while no screen listens.
    [[nodiscard]] AdMostRewardedAdListener* rewardedListener() const { return rewardedListener_; }
    [[nodiscard]] AdMostInterstitalAdListener* interstitialListener() const { return interstitialListener_; }

private:
    friend class AdRegistration;

    AdMostRewardedAdListener* rewardedListener_ = nullptr;
    AdMostInterstitalAdListener* interstitialListener_ = nullptr;
};

/// Makes its owner the receiver of advertisement events, until it ends or another takes over. The next screen is made
/// before the last one is destroyed, so on ending it clears only what is still its own. Keep it as a member:
///
///     AdRegistration ads_{this, this};
class AdRegistration {
public:
    /// A null listener leaves that kind of event to whoever has it.
    AdRegistration(AdMostRewardedAdListener* rewarded, AdMostInterstitalAdListener* interstitial);
    ~AdRegistration();
    AdRegistration(const AdRegistration&) = delete;
    AdRegistration& operator=(const AdRegistration&) = delete;

private:
    AdMostRewardedAdListener* rewarded_;
    AdMostInterstitalAdListener* interstitial_;
};

}  // namespace spades

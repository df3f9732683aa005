/*
 * Registers a screen's listeners with the manager and withdraws them when the registration ends.
 */
#include "services/core/ad_most_manager.h"

namespace spades {

AdRegistration::AdRegistration(AdMostRewardedAdListener* rewarded, AdMostInterstitalAdListener* interstitial)
    : rewarded_(rewarded), interstitial_(interstitial) {
    AdMostManager& manager = AdMostManager::getInstance();
    if (rewarded_) manager.rewardedListener_ = rewarded_;
    if (interstitial_) manager.interstitialListener_ = interstitial_;
}

AdRegistration::~AdRegistration() {
    // At exit the last screen may outlive the services.
    if (!AdMostManager::exists()) return;
    AdMostManager& manager = AdMostManager::getInstance();
    // If the next screen has registered already, the pointers differ and its listener stays. A
    // null member matches only an empty slot, so nothing is lost.
    if (manager.rewardedListener_ == rewarded_) manager.rewardedListener_ = nullptr;
    if (manager.interstitialListener_ == interstitial_) manager.interstitialListener_ = nullptr;
}

}  // namespace spades

/*
 * Carries calls from foreign threads into the game. An advertisement's event goes through
 * `deliver`, which checks the gate and posts a task to the main queue; the task then finds the
 * listener and calls it. The two functions at the end skip the queue and do their work on the
 * caller's thread. All of them pass through `whileRunning`, which shares its lock with `Gate`.
 */
#include "services/native_callbacks.h"

#include <mutex>

#include "engine/core/platform.h"
#include "services/third_party_manager.h"

namespace spades::native {
namespace {

// Java's threads outlive any run of the game, so these two cannot belong to one. The lock is recursive because a
// callback logs through Java, which is free to call back.
std::recursive_mutex gateMutex;
// Read and written only with `gateMutex` held.
bool gateIsOpen = false;

template <class Work>
void whileRunning(const Work& work) {
    // Held during the work as well as the check. Otherwise the gate could close between the two,
    // and the work would use services that are being destroyed.
    const std::scoped_lock lock(gateMutex);
    if (gateIsOpen) work();
}

/// The listener is looked up on the rendering thread, where screens are made and destroyed.
template <class Listener, class Event, class... Args>
void deliver(Listener* (AdMostManager::*listenerOf)() const, Event event, const Args&... args) {
    whileRunning([&] {
        // The task copies the event and its arguments, because the strings belong to the caller
        // and may be gone by the time it runs.
        engine::platform().mainQueue.post([=] {
            // The gate was checked when the task was posted, not now. By this time the manager may
            // have gone, or no screen may be listening, so both are checked again.
            Listener* const listener = AdMostManager::exists() ? (AdMostManager::instance().*listenerOf)() : nullptr;
            if (listener) (listener->*event)(args...);
        });
    });
}

using Interstitial = AdMostInterstitalAdListener;
using Rewarded = AdMostRewardedAdListener;
// These point to the getters and not to a listener, so that the task asks for the one registered
// when it runs.
constexpr auto kInterstitial = &AdMostManager::interstitialListener;
constexpr auto kRewarded = &AdMostManager::rewardedListener;

}  // namespace

Gate::Gate() {
    const std::scoped_lock lock(gateMutex);
    gateIsOpen = true;
}

// A callback that was waiting for the lock finds the gate closed afterwards and does nothing.
Gate::~Gate() {
    const std::scoped_lock lock(gateMutex);
    gateIsOpen = false;
}

void interstitialOnDismiss(const std::string& text) {
    deliver(kInterstitial, &Interstitial::interstitialOnDismiss, text);
}

void interstitialOnShow(const std::string& text) {
    deliver(kInterstitial, &Interstitial::interstitialOnShow, text);
}

void interstitialOnReady(const std::string& text) {
    deliver(kInterstitial, &Interstitial::interstitialOnReady, text);
}

void interstitialOnFail(int code) {
    deliver(kInterstitial, &Interstitial::interstitialOnFail, code);
}

void interstitialOnComplete(const std::string& text) {
    deliver(kInterstitial, &Interstitial::interstitialOnComplete, text);
}

void interstitialOnClick(const std::string& text) {
    deliver(kInterstitial, &Interstitial::interstitialOnClick, text);
}

void interstitialOnAdRevenuePaid(double revenue, const std::string& first, const std::string& second) {
    deliver(kInterstitial, &Interstitial::interstitialOnAdRevenuePaid, revenue, first, second);
}

void rewardedOnDismiss(const std::string& text) {
    deliver(kRewarded, &Rewarded::rewardedOnDismiss, text);
}

void rewardedOnShow(const std::string& text) {
    deliver(kRewarded, &Rewarded::rewardedOnShow, text);
}

void rewardedOnReady(const std::string& text) {
    deliver(kRewarded, &Rewarded::rewardedOnReady, text);
}

void rewardedOnFail(int code) {
    deliver(kRewarded, &Rewarded::rewardedOnFail, code);
}

void rewardedOnComplete(const std::string& text) {
    deliver(kRewarded, &Rewarded::rewardedOnComplete, text);
}

void rewardedOnReward(int amount) {
    deliver(kRewarded, &Rewarded::rewardedOnReward, amount);
}

void rewardedOnAdRevenuePaid(double revenue, const std::string& first, const std::string& second) {
    deliver(kRewarded, &Rewarded::rewardedOnAdRevenuePaid, revenue, first, second);
}

void cameFromNotification(const std::string& source) {
    // Capturing by reference is enough here: the work is finished before `whileRunning` returns.
    whileRunning([&] { ThirdPartyManager::setSourceOfAppLaunch(source); });
}

void clearMemoryOfGame() {
    whileRunning(ThirdPartyManager::clearMemory);
}

}  // namespace spades::native

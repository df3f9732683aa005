/*
 * Turns each advertisement callback into one line of text, so that a test can compare what was
 * heard with a plain list. The overrides share one formatter that appends to one list, which keeps
 * rewarded and interstitial events in the order they arrived. Taking the list also empties it, so
 * each check sees just the events since the one before.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "services/core/ad_most_manager.h"

namespace spades::test {

/// Listens as a screen would, and writes down each advertisement event with its arguments: "rewarded reward 1".
class AdRecorder final : public AdMostRewardedAdListener, public AdMostInterstitalAdListener {
public:
    /// What was heard since the last call.
    std::vector<std::string> take() { return std::exchange(heard_, {}); }

private:
    using Text = const std::string&;

    void rewardedOnDismiss(Text text) override { note("rewarded dismiss", text); }
    void rewardedOnShow(Text text) override { note("rewarded show", text); }
    void rewardedOnReady(Text text) override { note("rewarded ready", text); }
    void rewardedOnFail(int code) override { note("rewarded fail", code); }
    void rewardedOnComplete(Text text) override { note("rewarded complete", text); }
    void rewardedOnReward(int amount) override { note("rewarded reward", amount); }
    void rewardedOnAdRevenuePaid(double paid, Text a, Text b) override { note("rewarded revenue", paid, a, b); }

    void interstitialOnDismiss(Text text) override { note("interstitial dismiss", text); }
    void interstitialOnShow(Text text) override { note("interstitial show", text); }
    void interstitialOnReady(Text text) override { note("interstitial ready", text); }
    void interstitialOnFail(int code) override { note("interstitial fail", code); }
    void interstitialOnComplete(Text text) override { note("interstitial complete", text); }
    void interstitialOnClick(Text text) override { note("interstitial click", text); }
    void interstitialOnAdRevenuePaid(double paid, Text a, Text b) override { note("interstitial revenue", paid, a, b); }

    // The fold runs from left to right, so the arguments keep their order: "rewarded revenue" with
    // 0.5, "a" and "b" becomes "rewarded revenue 0.5 a b". An empty text still adds its blank.
    template <class... Args>
    void note(std::string event, const Args&... args) {
        ((event += fmt::format(" {}", args)), ...);
        heard_.push_back(std::move(event));
    }

    std::vector<std::string> heard_;
    // Declared after the list, so the list exists before the registration is made and outlives it.
    AdRegistration registration_{this, this};
};

}  // namespace spades::test

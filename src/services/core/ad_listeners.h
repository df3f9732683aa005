#pragma once

#include <string>

namespace spades {

// Every operation of both listeners is called on the rendering thread, between frames, and may touch the screen at
// once. Each does nothing unless overridden. The texts and numbers are the mediation service's own.

/// What a screen hears of rewarded videos.
class AdMostRewardedAdListener {
public:
    virtual void rewardedOnDismiss(const std::string& /*text*/) {}
    virtual void rewardedOnShow(const std::string& /*text*/) {}
    /// A video has been loaded.
    virtual void rewardedOnReady(const std::string& /*text*/) {}
    /// Loading or showing failed.
    virtual void rewardedOnFail(int /*code*/) {}
    /// The video played to its end.
    virtual void rewardedOnComplete(const std::string& /*text*/) {}
    virtual void rewardedOnReward(int /*amount*/) {}
    virtual void rewardedOnAdRevenuePaid(double /*revenue*/, const std::string& /*first*/,
                                         const std::string& /*second*/) {}

protected:
    virtual ~AdMostRewardedAdListener() = default;
};

/// What a screen hears of interstitial advertisements.
class AdMostInterstitalAdListener {
public:
    virtual void interstitialOnDismiss(const std::string& /*text*/) {}
    virtual void interstitialOnShow(const std::string& /*text*/) {}
    virtual void interstitialOnReady(const std::string& /*text*/) {}
    virtual void interstitialOnFail(int /*code*/) {}
    virtual void interstitialOnComplete(const std::string& /*text*/) {}
    virtual void interstitialOnClick(const std::string& /*text*/) {}
    virtual void interstitialOnAdRevenuePaid(double /*revenue*/, const std::string& /*first*/,
                                             const std::string& /*second*/) {}

protected:
    virtual ~AdMostInterstitalAdListener() = default;
};

}  // namespace spades

#pragma once

#include <array>
#include <mutex>
#include <string>

#include "engine/core/single.h"
#include "services/core/ad_most_manager.h"
#include "services/game_service_client.h"

namespace spades {

/// What a caller has to say in one analytics event. Whether it is the first session, and the level, are added to it.
struct AnalyticsEvent {
    using Extras = std::array<std::string, 7>;

    std::string category;
    std::string action;
    std::string label;
    int value = 0;
    Extras extras;
};

/// The screens' way to the Java layer: analytics, advertisements and our other card game. It also knows the running
/// screen's sprite sheet, to load it again after a memory clean-up. For the rendering thread, except where noted.
class ThirdPartyManager final : public engine::Single<ThirdPartyManager>, public GameServiceClient {
public:
    [[nodiscard]] static ThirdPartyManager& getInstance() { return instance(); }
    /// Nothing is left to do: `Services` has made the instance.
    static void preload() {}

    // Analytics, from any thread

    static void logEvent(AnalyticsEvent event);
    static void logEvent(std::string category, std::string action, std::string label = {}, int value = 0,
                         AnalyticsEvent::Extras extras = {}) {
        logEvent({std::move(category), std::move(action), std::move(label), value, std::move(extras)});
    }
    static void logScreen(std::string name);
    /// As if the process had ended: the next event works out again whether this is the installation's first session.
    /// For a test that plays a kill and a new start inside one process.
    static void forgetFirstSession();

    /// Reports the notification that opened the application.
    static void setSourceOfAppLaunch(std::string source);
    /// Despite its name, only forgets that source.
    static void sendSourceOfAppLaunch();
    [[nodiscard]] static std::string sourceOfAppLaunch();

    // Advertisements. How one went is told to the listeners of an `AdRegistration`.

    /// Asks for an interstitial if one is loaded and a draw of 0 to 100 is at most `percent`, or without `usePercent`
    /// at most 75. Returns whether it asked.
    static bool showInterstitialAdNow(bool usePercent, int percent);
    [[nodiscard]] static bool isInterstitialAdAvailableNow() { return AdMostManager::isInterstitialAdAvailable(); }
    static void showRewardedAdNow() { AdMostManager::showRewardedAd(); }
    [[nodiscard]] static bool isRewardedAdAvailableNow() { return AdMostManager::isRewardedAdAvailable(); }
    static void initRewardedAd() { AdMostManager::initRewardedAd(); }
    [[nodiscard]] static bool isInitRewardedADone() { return AdMostManager::isInitRewardedADone(); }

    // Our other card game

    [[nodiscard]] static std::string getLocale();
    /// Whether it may be offered now; if so, the offer is counted. It is offered in India only: three times, then once
    /// a day, until it has been opened four times.
    [[nodiscard]] static bool ifLaunchMorvathGame();
    static void launchMorvathGameNow();

    // The running screen's sheet

    static void setImageFileName(const std::string& name);
    /// Whether it has changed since the last clean-up.
    [[nodiscard]] static bool getImageFileNameChanged() { return instance().sheetChanged_; }
    static void setImageFileNameChanged(bool changed) { instance().sheetChanged_ = changed; }
    [[nodiscard]] static bool getImageFileIsInProgress() { return instance().loadInProgress_; }
    static void setImageFileIsInProgress(bool inProgress) { instance().loadInProgress_ = inProgress; }
    /// Loads it again.
    static void loadImageFileName();

    /// From any thread: has the rendering thread drop the pictures that earlier screens have left behind.
    static void clearMemory();

private:
    static constexpr const char* kNone = "None";

    /// 1 in the installation's first process, else 0; the same for every run of the process.
    [[nodiscard]] static int firstSession();
    static void dropUnusedPictures();

    /// Guards the member after it.
    std::mutex mutex_;
    std::string launchSource_ = kNone;

    std::string sheet_ = kNone;
    bool sheetChanged_ = true;
    bool loadInProgress_ = false;
};

/// The label of an event that reports an advertisement's revenue; `kind` is "interstitial" or "rewarded".
[[nodiscard]] std::string revenueLabel(double revenue, std::string_view first, std::string_view second,
                                       std::string_view kind);

}  // namespace spades

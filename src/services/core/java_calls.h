#pragma once

#include <string_view>
#include <vector>

#include "engine/core/java_bridge.h"

/// The thirteen static methods that the game needs of its Java layer.
namespace spades::java {

struct Method {
    std::string_view className;
    std::string_view name;
    std::string_view signature;

    /// The empty value when the class or the method is missing.
    engine::JavaValue call(std::vector<engine::JavaValue> args = {}) const;
    /// For a method that answers yes or no; a missing one says no.
    [[nodiscard]] bool ask() const;
};

// clang-format off
inline constexpr Method kShowInterstitialAd{"AdMostAdsManager", "showInterstitialAd", "()V"};
inline constexpr Method kShowRewardedAd{"AdMostAdsManager", "showRewardedAd", "()V"};
inline constexpr Method kIsRewardedAdAvailable{"AdMostAdsManager", "isRewardedAdAvailable", "()Z"};
inline constexpr Method kInitRewardedAd{"AdMostAdsManager", "initRewardedAd", "()V"};
inline constexpr Method kIsInitRewardedADone{"AdMostAdsManager", "isInitRewardedADone", "()Z"};
inline constexpr Method kIsInterstitialAdAvailable{"AdMostAdsManager", "isInterstitialAdAvailable", "()Z"};

inline constexpr Method kLogEvent{"GoogleAnalyticsAdapter", "logEvent",
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;III"
    "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr Method kLogScreen{"GoogleAnalyticsAdapter", "logScreen", "(Ljava/lang/String;)V"};

inline constexpr Method kGetLocale{"FabricUtils", "getLocale", "()Ljava/lang/String;"};
inline constexpr Method kLaunchMorvathGameNow{"FabricUtils", "launchMorvathGameNow", "()V"};

inline constexpr Method kShowLocalNotification{"AppActivity", "showLocalNotification", "(Ljava/lang/String;II)V"};
inline constexpr Method kCancelLocalNotification{"AppActivity", "cancelLocalNotification", "(I)V"};
inline constexpr Method kShowReview{"AppActivity", "showReview", "()V"};
// clang-format on

}  // namespace spades::java

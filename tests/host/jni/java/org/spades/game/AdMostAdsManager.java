package org.spades.game;

final class AdMostAdsManager {
    static void showInterstitialAd() { Probe.called("showInterstitialAd"); }
    static void showRewardedAd() { Probe.called("showRewardedAd"); }
    static void initRewardedAd() { Probe.called("initRewardedAd"); }
    static boolean isRewardedAdAvailable() { return Probe.called("isRewardedAdAvailable"); }
    static boolean isInitRewardedADone() { return !Probe.called("isInitRewardedADone"); }
    static boolean isInterstitialAdAvailable() { return Probe.called("isInterstitialAdAvailable"); }

    static native void interstitialOnDismiss(String text);
    static native void interstitialOnShow(String text);
    static native void interstitialOnReady(String text);
    static native void interstitialOnFail(int code);
    static native void interstitialOnComplete(String text);
    static native void interstitialOnClick(String text);
    static native void interstitialOnAdRevenuePaid(String first, String second, double revenue);

    static native void rewardedOnDismiss(String text);
    static native void rewardedOnShow(String text);
    static native void rewardedOnReady(String text);
    static native void rewardedOnFail(int code);
    static native void rewardedOnComplete(String text);
    static native void rewardedOnReward(int amount);
    static native void rewardedOnAdRevenuePaid(String first, String second, double revenue);
}

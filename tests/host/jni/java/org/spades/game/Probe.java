package org.spades.game;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.Collectors;

/** The test's hand inside the VM: it notes the calls that arrive, and fires the callbacks. */
final class Probe {
    private static final StringBuilder calls = new StringBuilder();
    private static final List<WeakReference<String>> strings = new ArrayList<>();

    static {
        System.loadLibrary("spades");
    }

    static synchronized boolean called(String method, Object... args) {
        calls.append(Arrays.stream(args).map(String::valueOf).collect(Collectors.joining(",", method + "(", ")\n")));
        for (Object arg : args) {
            if (arg instanceof String text) watched(text);
        }
        return true;
    }

    static synchronized String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    static synchronized String watched(String text) {
        strings.add(new WeakReference<>(text));
        return text;
    }

    /** How many of the strings that have crossed are still held by anyone. */
    static synchronized int heldStrings() {
        System.gc();
        return (int) strings.stream().filter(each -> each.get() != null).count();
    }

    /** The code points in hexadecimal, which shows a text as Java sees it. */
    static String codePoints(String text) {
        return text.codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(" "));
    }

    static String nothing() { return null; }
    static boolean refuse() { throw new IllegalStateException("refused"); }

    static void fireEveryCallback() throws InterruptedException {
        onAJavaThread(() -> {
            AdMostAdsManager.interstitialOnDismiss("a");
            AdMostAdsManager.interstitialOnShow("b");
            AdMostAdsManager.interstitialOnReady("c");
            AdMostAdsManager.interstitialOnFail(-1);
            AdMostAdsManager.interstitialOnComplete("d");
            AdMostAdsManager.interstitialOnClick("e");
            AdMostAdsManager.interstitialOnAdRevenuePaid("f", "g", 0.25);
            AdMostAdsManager.rewardedOnDismiss("h");
            AdMostAdsManager.rewardedOnShow("i");
            AdMostAdsManager.rewardedOnReady("j");
            AdMostAdsManager.rewardedOnFail(400);
            AdMostAdsManager.rewardedOnComplete("k");
            AdMostAdsManager.rewardedOnReward(7);
            AdMostAdsManager.rewardedOnAdRevenuePaid("l", "m", 1.5);
            AppActivity.cameFromNotification(watched(new String("gift")));
            AppActivity.clearMemoryOfGame();
        });
    }

    static void fireOddTexts() throws InterruptedException {
        onAJavaThread(() -> {
            AdMostAdsManager.rewardedOnShow(null);
            AdMostAdsManager.rewardedOnShow("ğ♠🂡");
            AdMostAdsManager.rewardedOnShow("half \uD83C a pair");
            AdMostAdsManager.rewardedOnAdRevenuePaid(null, null, 2);
        });
    }

    private static void onAJavaThread(Runnable work) throws InterruptedException {
        Thread thread = new Thread(work);
        thread.start();
        thread.join();
    }
}

package org.spades.game;

final class AppActivity {
    static void showLocalNotification(String text, int delaySeconds, int id) {
        Probe.called("showLocalNotification", text, delaySeconds, id);
    }

    static void cancelLocalNotification(int id) { Probe.called("cancelLocalNotification", id); }
    static void showReview() { Probe.called("showReview"); }

    static native void cameFromNotification(String source);
    static native void clearMemoryOfGame();
}

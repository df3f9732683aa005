package org.spades.game;

final class GoogleAnalyticsAdapter {
    static void logEvent(String category, String action, String label, int value, int firstSession, int level,
            String e1, String e2, String e3, String e4, String e5, String e6, String e7) {
        Probe.called("logEvent", category, action, label, value, firstSession, level, e1, e2, e3, e4, e5, e6, e7);
    }

    static void logScreen(String name) { Probe.called("logScreen", name); }
}

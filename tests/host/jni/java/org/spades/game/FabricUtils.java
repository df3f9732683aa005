package org.spades.game;

final class FabricUtils {
    static String getLocale() {
        Probe.called("getLocale");
        return Probe.watched(new String("IN"));
    }

    static void launchMorvathGameNow() { Probe.called("launchMorvathGameNow"); }
}

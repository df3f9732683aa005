/*
 * Takes requests to sign in, submit and show, and drops them, while a second group of methods
 * stands ready for the answers. The requests are static and keep no state, so they need no object
 * and no order of calls. The reports are virtual with empty bodies, so a derived class overrides
 * just those it cares about.
 */
#pragma once

#include <string>

namespace spades {

/// Where a service for leaderboards and achievements would be connected. None is, so all of this does nothing.
class GameServiceClient {
public:
    using Text = const std::string&;

    // Virtual, so that a derived object can be deleted through a pointer to this class.
    virtual ~GameServiceClient() = default;

    static void requestTrackingPermission() {}
    static void signIn() {}
    // Stays false after `signIn` too, so a caller that asks first takes its signed-out path.
    [[nodiscard]] static bool isSignedIn() { return false; }
    static void signOut() {}
    static void submitAchievement(Text /*achievement*/) {}
    static void submitScoreToLeaderBoard(Text /*board*/, int /*score*/) {}
    static void showLeaderboard(Text /*board*/) {}
    static void showAchievements() {}

    // What the service would report.
    virtual void onConnectionStatusChanged(int) {}
    // An override has to repeat the parameter types exactly, `long` included; otherwise it
    // declares a separate function. Marking it `override` lets the compiler catch that.
    virtual void onScoreSubmitted(Text, long, bool, bool, bool) {}
    virtual void onMyScore(Text, int, int, long) {}
    virtual void onMyScoreError(Text, int, int, int, Text) {}
    virtual void onPlayerCenteredScores(Text, int, int, Text) {}
    virtual void onPlayerCenteredScoresError(Text, int, int, int, Text) {}
    virtual void onIncrementalAchievementUnlocked(Text) {}
    virtual void onIncrementalAchievementStep(Text, double) {}
    virtual void onIncrementalAchievementStepError(Text, int, int, Text) {}
    virtual void onAchievementUnlocked(Text, bool) {}
    virtual void onAchievementUnlockError(Text, int, Text) {}
    virtual void onAchievementsLoaded(bool, Text) {}
    virtual void onSetSteps(Text, int) {}
    virtual void onSetStepsError(Text, int, int, Text) {}
    virtual void onReveal(Text) {}
    virtual void onRevealError(Text, int, Text) {}
};

}  // namespace spades

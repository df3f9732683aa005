#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "services/core/money_format.h"
#include "services/core/settings.h"
#include "services/native_callbacks.h"
#include "support/game/results.h"
#include "support/game/table_player.h"

namespace spades::test {
namespace {

using namespace engine;

constexpr bool kWin = true;
constexpr bool kLoss = false;

/// How the table has left the player.
struct Standing {
    float coins = 200;
    int stake = 50;
    int level = 1;
    bool levelRose = false;
};

struct Results : testing::Test, Harness {
    Results() {
        java.answer("isInterstitialAdAvailable", true);
        startAsRegular();
    }

    void finish(bool won, const Standing& standing = {}) {
        settings().coin.set(standing.coins);
        settings().bid.set(standing.stake);
        settings().playerXLevel.set(standing.level);
        settings().playerXLevelPrevious.set(standing.level - (standing.levelRose ? 1 : 0));
        java.forgetCalls();
        openResult(*this, won);
    }
    [[nodiscard]] std::size_t callsOf(std::string_view method) const { return java.calls(method).size(); }
};

TEST_F(Results, ShowWhatTheMatchBrought) {
    keys::reward.set(12'000);
    keys::experience.set(21);
    settings().playerXExperince.set(42);
    finish(kWin, {.level = 2});
    EXPECT_EQ(textOf("lblReward"), "+12,000");
    EXPECT_EQ(textOf("lblExperienceGain"), "+21");
    EXPECT_EQ(textOf("lblExperience"), "42/48");
    EXPECT_EQ(find<Slider>("expSlider")->percent(), 87);
    EXPECT_TRUE(shows("winAnimation"));

    finish(kLoss, {.coins = 10});
    EXPECT_EQ(textOf("lblReward"), "0");
    EXPECT_TRUE(shows("loseAnimation"));
    EXPECT_FALSE(shows("RewardCoinView"));
}

TEST_F(Results, ANewLevelIsPaidAtOnceAndCountsTowardsTheRematch) {
    for (const bool won : {kWin, kLoss}) {
        finish(won, {.coins = 4, .stake = 500, .level = 5, .levelRose = true});
        const float paid = settings().coin.get();
        EXPECT_GE(paid, 504);
        EXPECT_EQ(textOf("lblCoin"), moneyFormat::money(paid));
        EXPECT_EQ(textOf("lblLevelM"), "5");
        EXPECT_EQ(textOf("lblReward"), won ? "+0" : "6");
        EXPECT_EQ(java.lastEvent("LEVEL_UP"), won ? "WINSCENE_EVENT 4 5" : "LOSESCENE_EVENT 4 5");
        EXPECT_EQ(eventCount("NO_COIN") + eventCount("REVIEW"), 0);
        EXPECT_EQ(callsOf("showInterstitialAd"), 1);

        rotate();
        tap("RewardCoinView/btnOk");
        tap("btnNewGame");
        ASSERT_TRUE(waitFor("GameSceneTavrin"));
        EXPECT_EQ(settings().coin.get(), paid - 500);
    }
}

TEST_F(Results, TheReviewTakesThePlaceOfOneInterstitialEver) {
    const auto asksForReview = [this](bool won, int level) {
        finish(won, {.level = level});
        EXPECT_EQ(callsOf("showReview") + callsOf("showInterstitialAd"), 1);
        return callsOf("showReview") == 1;
    };
    EXPECT_FALSE(asksForReview(kWin, 2));
    EXPECT_FALSE(asksForReview(kLoss, 3));
    EXPECT_TRUE(asksForReview(kWin, 3));
    EXPECT_EQ(java.lastEvent("REVIEW"), "REVIEW_EVENT ON_RATE 3");
    EXPECT_FALSE(asksForReview(kWin, 3));
    restart();
    EXPECT_FALSE(asksForReview(kWin, 4));
}

TEST_F(Results, ARematchNeverTakesMoreThanThePlayerHas) {
    const struct {
        const char* what;
        bool won;
        Standing standing;
        bool rematch;
        float left;
    } cases[] = {
        {"exactly the stake", kWin, {50, 50}, true, 0},
        {"half a coin short", kWin, {49.5f, 50}, false, 49.5f},
        {"a top-up that covers the stake", kLoss, {4, 10}, true, 0},
        {"a top-up that does not", kLoss, {4, 500}, false, 10},
        {"a top-up cut short by a fraction", kLoss, {3.5f, 10}, false, 9.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        finish(c.won, c.standing);
        EXPECT_EQ(find("btnNewGame")->opacity(), c.rematch ? 255 : 100);
        if (shows("RewardCoinView")) pressBack();
        EXPECT_EQ(textOf("lblCoin"), moneyFormat::money(settings().coin.get()));

        tap("btnNewGame");
        settle();
        EXPECT_EQ(screenName() == "GameSceneTavrin", c.rematch);
        EXPECT_EQ(settings().coin.get(), c.left);
    }
}

TEST_F(Results, TheScoreBoardCoversTheButtonsUntilItIsClosed) {
    finish(kWin);
    tap("btnScore");
    rotate();
    EXPECT_EQ(find("scoreLayer")->size(), kLandscape);
    tap("btnExit");
    tap("btnNewGame");
    ASSERT_EQ(screenName(), "WinScene");
    tap("btnexitGameScore");
    EXPECT_FALSE(shows("scoreLayer"));

    tap("btnScore");
    pressBack();
    EXPECT_FALSE(shows("scoreLayer"));
    pressBack();
    EXPECT_TRUE(waitFor("MainMenuScene"));
}

// The harness reports whatever picture is missed.
TEST_F(Results, AMemoryCleanUpTakesNothingFromTheScoreBoardOrTheRematch) {
    for (const char* button : {"btnScore", "btnNewGame"}) {
        finish(kLoss);
        native::clearMemoryOfGame();
        settle();
        tap(button);
    }
    EXPECT_TRUE(TablePlayer(*this).playUntil(TablePlayer::Prompt::card));
}

TEST_F(Results, ReportTheirInterstitials) {
    finish(kLoss, {.level = 6});
    java.forgetCalls();
    native::interstitialOnShow("");
    native::interstitialOnClick("");
    native::interstitialOnComplete("");
    native::interstitialOnAdRevenuePaid(0.0123, "a", "b");
    native::interstitialOnDismiss("");
    native::interstitialOnFail(2);
    step();
    EXPECT_EQ(java.events(), (std::vector<std::string>{"INTERSTITIAL_AD_CLICK", "INTERSTITIAL_AD_COMPLETE",
                                                       "INTERSTITIAL_AD_REVENUE_PAID", "INTERSTITIAL_AD_DISMISS",
                                                       "INTERSTITIAL_AD_FAIL"}));
    EXPECT_EQ(java.lastEvent("INTERSTITIAL_AD_REVENUE_PAID"), "LOSESCENE_EVENT 0.012300;a;b;interstitial 6");
}

}  // namespace
}  // namespace spades::test

/*
 * Opens the win and loss screens with chosen coins, stake and level, then checks what they show,
 * pay, play, log and leave loaded. finish() writes the settings, drops the calls and sounds
 * recorded so far and opens the screen, so what a test counts afterwards belongs to that one
 * result. Values it does not take, such as the reward or the avatar frame, are set before it is
 * called. Taps, the back key, resizes and native callbacks then drive the screen, while the checks
 * read nodes, settings, sounds and recorded Java calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/picture_cache.h"
#include "engine/ui/slider.h"
#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "services/core/settings.h"
#include "services/native_callbacks.h"
#include "support/game/results.h"
#include "support/game/screen_sizes.h"
#include "support/game/table_player.h"

namespace spades::test {
namespace {

using namespace engine;

constexpr bool kWin = true;
constexpr bool kLoss = false;

/// How the table has left the player.
struct Standing {
    // The defaults cover a rematch, 200 coins against a stake of 50, with no level gained, so a
    // test names just the values it is about.
    float coins = 200;
    int stake = 50;
    int level = 1;
    bool levelRose = false;
};

struct Results : testing::Test, Harness {
    Results() {
        // With an ad on hand a result shows either the ad or the review request, which the review
        // test counts as exactly one call.
        java.answer("isInterstitialAdAvailable", true);
        startAsRegular();
    }

    void finish(bool won, const Standing& standing = {}) {
        won_ = won;
        settings().coin.set(standing.coins);
        settings().bid.set(standing.stake);
        settings().playerXLevel.set(standing.level);
        // A rise is told from two stored levels: level 5 with levelRose stores 4 as the previous
        // one, otherwise both are equal.
        settings().playerXLevelPrevious.set(standing.level - (standing.levelRose ? 1 : 0));
        // Cleared after the settings are written and before the screen opens, so that calls and
        // sounds made while opening count, and those of an earlier result in the same test do not.
        java.forgetCalls();
        sounds.clear();
        openResult(*this, won);
    }
    [[nodiscard]] std::size_t callsOf(std::string_view method) const { return java.calls(method).size(); }
    // Looks for the picture of the outcome last given to finish(), so one row of the layout table
    // can serve both screens.
    [[nodiscard]] Node* panel() const { return findPicture(won_ ? "win_panel.png" : "lose_panel.png"); }
    [[nodiscard]] Node* text(const char* key) const { return findText(localize(key)); }

    bool won_ = true;
};

TEST_F(Results, ShowWhatTheMatchBrought) {
    keys::reward.set(12'000);
    keys::experience.set(21);
    settings().playerXExperince.set(42);
    finish(kWin, {.level = 2});
    EXPECT_EQ(textOf("lblReward"), "+12,000");
    EXPECT_EQ(textOf("lblExperienceGain"), "+21");
    EXPECT_EQ(textOf("lblExperience"), "42/48");
    // 42 of 48 is 87.5 percent; the slider gives the whole number below.
    EXPECT_EQ(find<Slider>("expSlider")->percent(), 87);
    EXPECT_TRUE(shows("winAnimation"));

    // Ten coins bring no top-up, so the reward is 0 and no coin view opens. In the rematch test a
    // loss with 4 coins is raised by 6.
    finish(kLoss, {.coins = 10});
    EXPECT_EQ(textOf("lblReward"), "0");
    EXPECT_TRUE(shows("loseAnimation"));
    EXPECT_FALSE(shows("RewardCoinView"));
}

TEST_F(Results, ANewLevelIsPaidAtOnceAndCountsTowardsTheRematch) {
    for (const bool won : {kWin, kLoss}) {
        finish(won, {.coins = 4, .stake = 500, .level = 5, .levelRose = true});
        // At level 5 twice 50 times a number from 5 to 7.
        const float paid = settings().coin.get();
        // The 4 coins held before are taken off to leave the award: a balance of 604 means an
        // award of 600, with 6 as the number drawn.
        const int award = static_cast<int>(paid) - 4;
        EXPECT_TRUE(award == 500 || award == 600 || award == 700) << award;
        EXPECT_EQ(textOf("RewardCoinView/lblGoldM"), std::to_string(award));
        EXPECT_EQ(textOf("lblCoin"), moneyFormat::money(paid));
        EXPECT_EQ(textOf("lblLevelM"), "5");
        // After a loss with 4 coins the label reads 6, while the balance read above holds the 4
        // coins and the level award alone.
        EXPECT_EQ(textOf("lblReward"), won ? "+0" : "6");
        EXPECT_EQ(java.lastEvent("LEVEL_UP"), won ? "WINSCENE_EVENT 4 5" : "LOSESCENE_EVENT 4 5");
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sounds/bonus.mp3"), 1);
        EXPECT_EQ(eventCount("NO_COIN") + eventCount("REVIEW"), 0);
        EXPECT_EQ(callsOf("showInterstitialAd"), 1);

        // Turning the screen with the coin view open must leave its button working, since the next
        // tap needs it.
        rotate();
        tap("RewardCoinView/btnOk");
        tap("btnNewGame");
        ASSERT_TRUE(waitFor("GameSceneTavrin"));
        // The award lifts the balance to at least 504, enough for the stake of 500; the 4 coins
        // alone would not have paid for a rematch.
        EXPECT_EQ(settings().coin.get(), paid - 500);
        EXPECT_FALSE(pictures().isSheetLoaded(won ? "win.plist" : "lose.plist"));
    }
}

TEST_F(Results, TheReviewTakesThePlaceOfOneInterstitialEver) {
    // Opens a result and tells whether it asked for a review. The sum makes sure that the request
    // replaces the ad instead of coming on top of it.
    const auto asksForReview = [this](bool won, int level) {
        finish(won, {.level = level});
        EXPECT_EQ(callsOf("showReview") + callsOf("showInterstitialAd"), 1);
        return callsOf("showReview") == 1;
    };
    EXPECT_FALSE(asksForReview(kWin, 2));
    EXPECT_FALSE(asksForReview(kLoss, 3));
    // A win at level 3 asks, while a win at level 2 and a loss at level 3 do not. The request is
    // made once: the next win gets the ad, and so does a win at level 4 after a restart, so the
    // fact has to outlive the running game.
    EXPECT_TRUE(asksForReview(kWin, 3));
    EXPECT_EQ(java.lastEvent("REVIEW"), "REVIEW_EVENT ON_RATE 3");
    EXPECT_FALSE(asksForReview(kWin, 3));
    restart();
    EXPECT_FALSE(asksForReview(kWin, 4));
}

TEST_F(Results, ARematchNeverTakesMoreThanThePlayerHas) {
    // The last field is the balance after the tap on the button. A top-up adds 6: 4 coins become
    // 10 and pay a stake of 10 down to 0, while 3.5 become 9.5 and fall short of it.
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
        // Read while the coin view may still be open, since the button has to take a top-up into
        // account from the start.
        EXPECT_EQ(find("btnNewGame")->opacity(), c.rematch ? 255 : 100);
        // The back key closes the coin view and leaves the results open for the tap that follows.
        if (shows("RewardCoinView")) pressBack();
        EXPECT_EQ(textOf("lblCoin"), moneyFormat::money(settings().coin.get()));

        sounds.clear();
        tap("btnNewGame");
        // A refused button is silent as well as dim: the empty list means that not even the click
        // was played.
        EXPECT_EQ(sounds, c.rematch ? std::vector<std::string>{"sounds/click.mp3"} : std::vector<std::string>{});
        settle();
        EXPECT_EQ(screenName() == "GameSceneTavrin", c.rematch);
        EXPECT_EQ(settings().coin.get(), c.left);
    }
}

TEST_F(Results, TheScoreBoardCoversTheButtonsUntilItIsClosed) {
    finish(kWin);
    tap("btnScore");
    // The open board has to take the new screen size when turned; at its old size it could leave
    // buttons uncovered.
    rotate();
    EXPECT_EQ(find("scoreLayer")->size(), kLandscape);
    // The default 200 coins would pay the stake of 50, so an unchanged balance shows that the tap
    // did not start a rematch.
    const float coins = settings().coin.get();
    sounds.clear();
    tap("btnExit");
    tap("btnNewGame");
    settle();
    ASSERT_EQ(screenName(), "WinScene");
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(settings().coin.get(), coins);
    tap("btnexitGameScore");
    EXPECT_FALSE(shows("scoreLayer"));

    // With the board open, the first back key closes just the board and the second leaves for the
    // menu.
    tap("btnScore");
    pressBack();
    settle();
    EXPECT_EQ(screenName(), "WinScene");
    EXPECT_FALSE(shows("scoreLayer"));
    pressBack();
    EXPECT_TRUE(waitFor("MainMenuScene"));
}

// The harness reports whatever picture is missed.
TEST_F(Results, AMemoryCleanUpTakesNothingFromTheScoreBoardOrTheRematch) {
    // The rematch comes last, because the check after the loop plays on at the table it opens.
    // Each button gets a fresh result, and the clean-up runs before the board or the table is
    // asked for.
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
    // Drops what opening the screen recorded, so that the list below holds the callbacks' events
    // alone.
    java.forgetCalls();
    native::interstitialOnShow("");
    native::interstitialOnClick("");
    native::interstitialOnComplete("");
    native::interstitialOnAdRevenuePaid(0.0123, "a", "b");
    native::interstitialOnDismiss("");
    native::interstitialOnFail(2);
    // Six callbacks give five events in the order of the calls, as being shown reports nothing.
    // The events are read after the game has run one step.
    step();
    EXPECT_EQ(java.events(), (std::vector<std::string>{"INTERSTITIAL_AD_CLICK", "INTERSTITIAL_AD_COMPLETE",
                                                       "INTERSTITIAL_AD_REVENUE_PAID", "INTERSTITIAL_AD_DISMISS",
                                                       "INTERSTITIAL_AD_FAIL"}));
    // The revenue is written with six decimals, 0.0123 as 0.012300, and joined to the other parts
    // by semicolons. The player's level, 6, ends the event.
    EXPECT_EQ(java.lastEvent("INTERSTITIAL_AD_REVENUE_PAID"), "LOSESCENE_EVENT 0.012300;a;b;interstitial 6");
    EXPECT_EQ(java.lastEvent("INTERSTITIAL_AD_DISMISS"), "LOSESCENE_EVENT INTERSTITIAL_AD_DISMISS 6");
}

// The buttons in portrait: rows at k + 37.5 and 2k + 112.5, k = (0.24H - 180) / 3; in landscape one row at 0.1H, with
// the gap g = (W - 600) / 3, so that the outer buttons stand at g + 100 and W - g - 100.
TEST_F(Results, LayOutEveryNodeByTheOrientation) {
    // About 3.51, the height of the avatar above the middle of its frame.
    constexpr float kLift = 165 * 0.04255319f * 0.5f;
    // A Spot holds a share of the width with an offset, then a share of the height with an offset.
    // At H = 900, k is 12 and the portrait rows lie at 49.5 and 136.5, which is 0.08H - 22.5 and
    // 0.16H - 7.5. At W = 900, g is 100 and the outer landscape buttons stand at 200 and 700. A
    // row with one size uses it for both orientations; a row without a size has just its position
    // checked.
    const struct {
        const char* what;
        Node* (*find)(const Results&);
        Spot portrait, landscape;
        Size size = {};
        Size landscapeSize = size;
    } rows[] = {
        // clang-format off
        {"panel",            [](auto& r) { return r.panel(); },                               {0.5, 0, 0.64, 0},       {0.5, 0, 0.6, 0},        {600, 600}, {430, 430}},
        {"avatar frame",     [](auto& r) { return r.findPicture("frame_5.png"); },            {0.5, 0, 0.56, 0},       {0.5, 0, 0.5, 0},        {165, 165}},
        {"avatar",           [](auto& r) { return r.find("background/imgProfile"); },         {0.5, 0, 0.56, kLift},   {0.5, 0, 0.5, kLift}},
        {"experience title", [](auto& r) { return r.text("EXPERIENCE"); },                    {0.25, 0, 0.41, 0},      {0.25, 0, 0.37, 0}},
        {"experience gain",  [](auto& r) { return r.find("lblExperienceGain"); },             {0.25, 0, 0.36, 0},      {0.25, 0, 0.29, 0}},
        {"reward title",     [](auto& r) { return r.text("REWARD"); },                        {0.75, 0, 0.41, 0},      {0.75, 0, 0.37, 0}},
        {"reward",           [](auto& r) { return r.find("lblReward"); },                     {0.75, 0, 0.36, 0},      {0.75, 0, 0.29, 0}},
        {"experience text",  [](auto& r) { return r.find("lblExperience"); },                 {0.5, 0, 0.29, 0},       {0.5, 0, 0.26, 0}},
        {"experience bar",   [](auto& r) { return r.find("expSlider"); },                     {0.5, 0, 0.24, 0},       {0.5, 0, 0.2, 0},        {400, 30}},
        {"exit",             [](auto& r) { return r.find("btnExit"); },                       {0.3, 0, 0.08, -22.5},   {1 / 3.0f, -100, 0.1, 0}, {200, 75}},
        {"exit caption",     [](auto& r) { return r.text("EXIT"); },                          {0.3, -5, 0.08, -22.5},  {1 / 3.0f, -105, 0.1, 0}},
        {"new game",         [](auto& r) { return r.find("btnNewGame"); },                    {0.7, 0, 0.08, -22.5},   {2 / 3.0f, 100, 0.1, 0}, {200, 75}},
        {"new game caption", [](auto& r) { return r.text("NEW_GAME"); },                      {0.7, -5, 0.08, -22.5},  {2 / 3.0f, 95, 0.1, 0}},
        {"score",            [](auto& r) { return r.find("btnScore"); },                      {0.5, 0, 0.16, -7.5},    {0.5, 0, 0.1, 0},        {200, 75}},
        {"score caption",    [](auto& r) { return r.text("BT_SCORE"); },                      {0.5, -30, 0.16, -7.5},  {0.5, -30, 0.1, 0}},
        {"score arrow",      [](auto& r) { return r.findPicture("double_arrow_right.png"); }, {0.5, 60, 0.16, -7.5},   {0.5, 60, 0.1, 0}},
        // clang-format on
    };
    // Chosen before a result opens, as the avatar frame row looks for frame_5.png.
    settings().frame.set(5);
    for (const bool won : {kWin, kLoss}) {
        finish(won);
        for (const auto& [frame, screen] : kFramesAndScreens) {
            resize(frame);
            SCOPED_TRACE((won ? "win, " : "loss, ") + sizeText(screen));
            ASSERT_EQ(visibleSize(), screen);
            const bool landscape = screen.width > screen.height;
            for (const auto& row : rows) {
                const Node* node = row.find(*this);
                ASSERT_NE(node, nullptr) << row.what;
                const Vec2 at = (landscape ? row.landscape : row.portrait).on(screen);
                EXPECT_NEAR(node->position().x, at.x, 0.01) << row.what;
                EXPECT_NEAR(node->position().y, at.y, 0.01) << row.what;
                const Size size = landscape ? row.landscapeSize : row.size;
                if (size.width > 0) {
                    EXPECT_NEAR(node->scaledSize().width, size.width, 0.01) << row.what;
                    EXPECT_NEAR(node->scaledSize().height, size.height, 0.01) << row.what;
                }
            }
            EXPECT_NEAR(findPicture("double_arrow_right.png")->scaledSize().height, 40, 0.01);
            EXPECT_EQ(find("background")->size(), screen);

            const Node* animation = find(won ? "winAnimation" : "loseAnimation");
            const float animationY = landscape ? (won ? 0.6f : 0.4f) : (won ? 0.64f : 0.49f);
            EXPECT_NEAR(animation->position().x, screen.width / 2, 0.01);
            EXPECT_NEAR(animation->position().y, animationY * screen.height, 0.01);
            EXPECT_FLOAT_EQ(animation->scale().x, landscape ? 0.26875f : (won ? 0.375f : 0.3f));

            // The player bar stands on its level badge, the large avatar above standing for its own.
            const Vec2 badge{std::trunc(screen.width / 2 - 85), std::trunc((landscape ? 0.4f : 0.49f) * screen.height)};
            // Compared exactly, since both coordinates are cut to whole numbers: a width of 641
            // gives 235.5, and the badge stands at 235.
            EXPECT_EQ(find("imgLevel")->position(), badge);
        }
        // Puts portrait back, so that the loss opens in it after the win has gone through the
        // whole list of screens.
        resize(kPortrait);
    }
}

TEST_F(Results, TheScoreBoardIsClosedFromItsTopLeftCorner) {
    finish(kWin);
    for (const Size screen : {kPortrait, kLandscape}) {
        resize(screen);
        tap("btnScore");
        const Node* close = find("btnexitGameScore");
        // The button's own position is relative to this parent, so the parent's half unit is
        // checked apart. On a screen 1000 high the button stands at 945.
        EXPECT_EQ(close->parent()->position(), Vec2(0.5, 0));
        EXPECT_NEAR(close->position().x, 20, 0.01);
        EXPECT_NEAR(close->position().y, 0.95 * screen.height - 5, 0.01);
        EXPECT_EQ(close->scaledSize(), Size(60, 60));
        // Closes the board, so that the next size can open it again with btnScore.
        tap(close);
    }
}

TEST_F(Results, NameThemselvesAndLeaveForAMenuThatMayOfferTheSisterGame) {
    // Set before the menu opens, since the check for LaunchMorvath depends on this answer.
    java.answer("getLocale", "IN");
    for (const bool won : {kWin, kLoss}) {
        finish(won);
        EXPECT_EQ(screenName(), won ? "WinScene" : "LoseScene");
        const std::vector<JavaCall> names = java.calls("logScreen");
        // finish() has dropped the earlier calls, so the one name left is that of the result
        // screen itself.
        ASSERT_EQ(names.size(), 1);
        EXPECT_EQ(std::get<std::string>(names[0].args.at(0)), won ? "Win Screen" : "Lose Screen");

        tap("btnExit");
        ASSERT_TRUE(waitFor("MainMenuScene"));
        EXPECT_TRUE(shows("LaunchMorvath"));
        // Leaving has to release the sheet of the result and also game-1.plist, or the menu would
        // go on holding their memory.
        EXPECT_FALSE(pictures().isSheetLoaded(won ? "win.plist" : "lose.plist"));
        EXPECT_FALSE(pictures().isSheetLoaded("game-1.plist"));
    }
}

}  // namespace
}  // namespace spades::test

#include <gtest/gtest.h>

#include <optional>

#include "services/core/settings.h"
#include "services/core/timer_operations.h"
#include "support/game/reminders.h"
#include "support/game/videos.h"

namespace spades::test {
namespace {

using namespace engine;

struct HourlyGift : testing::Test, Harness {
    void openGift() {
        bonusTimer.forceTimeIsUp();
        startAsRegular();
        java.forgetCalls();
        tap("btnGift");
        settle();
        ASSERT_TRUE(shows("giftOverlay"));
    }
};

TEST_F(HourlyGift, IsOutOfReachUntilTheHourHasRunOutAndThenPulses) {
    startAsRegular();
    const float restingScale = find("btnGift")->scale().x;
    wait(3000);
    EXPECT_EQ(textOf("lblGift"), " 10m");
    EXPECT_EQ(find("btnGift")->opacity(), 80);
    tap("btnGift");
    tap("lblGift");
    EXPECT_FALSE(shows("giftOverlay"));

    ASSERT_TRUE(waitUntil([this] { return textOf("lblGift") == "COLLECT"; }, 620));
    EXPECT_EQ(find("btnGift")->opacity(), 255);
    wait(0.2);
    EXPECT_GT(find("btnGift")->scale().x, 1.3f * restingScale);

    wait(1.2);
    tap("lblGift");
    settle();
    EXPECT_EQ(eventCount("COLLECT_BUTTON_CLICK2_ENDED"), 1);
    tap("btnCollect");
    wait(1.2);
    EXPECT_EQ(find("btnGift")->scale(), Vec2(restingScale, restingScale));
}

TEST_F(HourlyGift, TheHourGoesOnInTheBackgroundAndBetweenRuns) {
    startAsRegular();
    background();
    clock.advance(1200);
    foreground();
    wait(10);
    EXPECT_EQ(textOf("lblGift"), " 40m");

    background();
    kill();
    clock.advance(1200);
    start();
    EXPECT_EQ(textOf("lblGift"), " 20m");
}

TEST_F(HourlyGift, AKillAfterCollectingNeitherTakesItBackNorOffersItAgain) {
    openGift();
    const int gift = keys::increasecoin.get();
    EXPECT_TRUE(findText(std::to_string(gift)) && findText(std::to_string(2 * gift)));
    tap("btnCollect");
    EXPECT_EQ(sounds.back(), "sounds/gift_accept.mp3");
    EXPECT_EQ(armedReminders(java), kAllReminders);

    kill();
    start();
    EXPECT_EQ(settings().coin.get(), 200 + gift);
    EXPECT_EQ(textOf("lblGift"), " 59m");
}

TEST_F(HourlyGift, AnHourAfterCollectingItIsReadyAgainHoweverSoonTheMenuWasLeft) {
    const struct {
        const char* name;
        bool awayAgain;
    } ways[] = {{"to the background and back", false}, {"to the background, back and away again", true}};
    startAsRegular();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        bonusTimer.forceTimeIsUp();
        open("MainMenuScene");
        tap("btnGift");
        settle();
        tap("btnCollect");
        const std::time_t collected = clock.wall();
        background();
        foreground();
        if (way.awayAgain) background();
        ASSERT_EQ(clock.wall(), collected) << "the menu has read the hour in the second in which it began";

        kill();
        clock.advance(3660);
        start();
        EXPECT_EQ(textOf("lblGift"), "COLLECT");
    }
}

TEST(HourlyGiftStore, AnHourStoredEarlierReadsAsItDid) {
    const struct {
        std::optional<int> stored;
        int minutesAgo;
        const char* caption;
    } cases[] = {
        {std::nullopt, 0, " 59m"}, {3600, 61, " 59m"}, {3600, 30, " 59m"},      {3599, 30, " 30m"},
        {3599, 61, "COLLECT"},     {0, 61, "COLLECT"}, {-90000, 61, "COLLECT"}, {7200, 61, "COLLECT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.stored ? std::to_string(*c.stored) : "nothing") << " stored "
                                        << c.minutesAgo << " minutes after");
        Harness game;
        if (c.stored) {
            bonusTimer.start();
            game.clock.advance(c.minutesAgo * 60);
            store().setInt("time", *c.stored);
        }
        game.startAsRegular();
        EXPECT_EQ(game.textOf("lblGift"), c.caption);
    }
}

TEST_F(HourlyGift, CoversTheMenuAndTheBackKeyLeavesItUncollected) {
    openGift();
    for (const char* covered : {"btnPlayNow", "btnRules", "btnSettings", "imgProfile", "btnGift"}) tap(covered);
    EXPECT_EQ(eventCount("COLLECT_BUTTON_CLICK"), 1);
    ASSERT_EQ(screenName(), "MainMenuScene");

    pressBack();
    EXPECT_FALSE(shows("giftOverlay"));
    EXPECT_FALSE(stage().wantsToQuit());
    EXPECT_EQ(settings().coin.get(), 200);
    EXPECT_EQ(textOf("lblGift"), "COLLECT");
}

TEST_F(HourlyGift, WithoutAVideoItCannotBeDoubledAndWithoutNotificationsItRemindsNobody) {
    setVideos(*this, Videos::none);
    store().setBool("notification", false);
    openGift();
    EXPECT_FALSE(shows("btnDouble"));
    EXPECT_FLOAT_EQ(find("btnCollect")->position().x, 270);
    tap("btnCollect");
    EXPECT_EQ(armedReminders(java), Reminders{});
}

TEST_F(HourlyGift, StaysSingleWhenItsVideoHasGoneMeanwhile) {
    openGift();
    setVideos(*this, Videos::none);
    tap("btnDouble");

    EXPECT_EQ(settings().coin.get(), 200 + keys::increasecoin.get());
    EXPECT_EQ(eventCount("WATCHAD_COLLECTDOUBLE_NOREWARDEDAD"), 1);
    EXPECT_EQ(videosShown(*this), 0);
    EXPECT_EQ(armedReminders(java), kAllReminders);
}

TEST_F(HourlyGift, KeepsItsButtonsAndTheirHintOnScreenAtEverySize) {
    openGift();
    for (const Size size : {kLandscape, Size{1600, 1200}, Size{1080, 2340}, Size{720, 960}}) {
        resize(size);
        const Rect visible{{}, visibleSize()};
        EXPECT_EQ(screenBounds(*find("giftOverlay")), visible);
        for (const char* part : {"btnCollect", "btnDouble", "lblDoubleHint"}) {
            EXPECT_TRUE(visible.encloses(screenBounds(*find(part)))) << part << " at " << size.width;
        }
    }
}

}  // namespace
}  // namespace spades::test

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "engine/text/label.h"
#include "scenes/rewards/wheel_layout.h"
#include "scenes/rewards/wheel_prizes.h"
#include "services/core/settings.h"
#include "services/core/timer_operations.h"
#include "support/game/videos.h"

namespace spades::test {
namespace {

using namespace engine;

TEST(WheelPrizes, SmallAndLargeOnesTakeTurnsAndGrowWithTheLevel) {
    using Span = std::pair<int, int>;
    const struct {
        int level;
        Span even, odd;
    } cases[] = {
        {1, {250, 1'000}, {1'000, 2'000}},        {11, {250, 1'000}, {1'000, 2'000}},
        {12, {250, 1'000}, {1'000, 5'000}},       {16, {500, 2'000}, {2'000, 15'000}},
        {30, {500, 10'000}, {10'000, 50'000}},    {31, {1'000, 10'000}, {10'000, 100'000}},
        {80, {5'000, 25'000}, {25'000, 300'000}}, {81, {5'000, 50'000}, {50'000, 500'000}},
    };
    Random random(1);
    for (const auto& c : cases) {
        std::set<int> seen[2];
        for (int wheels = 0; wheels < 20; ++wheels) {
            const WheelSegments segments = drawWheelSegments(c.level, random);
            for (std::size_t i = 0; i < segments.size(); ++i) seen[i % 2].insert(segments[i]);
        }
        EXPECT_EQ(Span(*seen[0].begin(), *seen[0].rbegin()), c.even) << c.level;
        EXPECT_EQ(Span(*seen[1].begin(), *seen[1].rbegin()), c.odd) << c.level;
    }
}

TEST(WheelLayout, TheWheelGivesWayToItsButtonsOnlyOnASquatScreen) {
    const struct {
        Size screen;
        bool shrinks;
    } cases[] = {{kPortrait, false},  {{540, 1170}, false}, {{640, 960}, false}, {{720, 960}, true}, {{959, 960}, true},
                 {kLandscape, false}, {{1170, 540}, false}, {{960, 720}, true},  {{960, 959}, true}};
    for (const auto& [screen, shrinks] : cases) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        const WheelLayout layout = wheelLayoutFor(screen);
        const Rect wheel = Rect::around(layout.centre, {layout.diameter, layout.diameter}).grown(-0.01f);
        const Rect visible{{}, screen};

        EXPECT_EQ(layout.diameter < 0.9f * std::min(screen.width, screen.height), shrinks);
        EXPECT_TRUE(visible.encloses(wheel));
        for (const Vec2 button : {layout.spinButton, layout.videoButton}) {
            EXPECT_TRUE(visible.encloses(Rect::around(button, layout.plate)));
            EXPECT_FALSE(wheel.intersects(Rect::around(button, layout.plate)));
        }
    }
}

struct Wheel : testing::Test, Harness {
    void startWithAFreeSpin(int level = 1) {
        spinTimer.forceTimeIsUp();
        startOn("WheelScene", level);
    }

    void spinToTheEnd() {
        tap("btnSpin");
        ASSERT_TRUE(waitUntil([this] { return shows("RewardCoinView"); }, 13));
    }

    [[nodiscard]] float numberUnderTheArrow() const {
        const Vec2 arrow = screenBounds(*find("arrow")).middle();
        for (const Node* part : find("disc")->children()) {
            const auto* number = dynamic_cast<const Label*>(part);
            if (!number) continue;
            const Vec2 middle = screenBounds(*number).middle();
            if (std::abs(middle.x - arrow.x) < 1 && middle.y > find("wheel")->position().y)
                return std::stof(number->text());
        }
        return -1;
    }

    void restartHoursLater(int hours) {
        kill();
        clock.advance(hours * 3600);
        start();
        open("WheelScene");
    }
};

TEST_F(Wheel, PaysTheNumberUnderTheArrowOnEverySpinOnceItIsConfirmed) {
    setVideos(*this, Videos::ready);
    startWithAFreeSpin(90);
    for (int spins = 1; spins <= 5; ++spins) {
        const float before = settings().coin.get();
        spinToTheEnd();
        EXPECT_EQ(settings().coin.get(), before);
        tap("RewardCoinView/btnOk");
        EXPECT_EQ(settings().coin.get() - before, numberUnderTheArrow());
        EXPECT_EQ(textOf("lblSpin"), "5h 59m");

        rotate();
        tap("btnVideo");
        ASSERT_EQ(videosShown(*this), spins);
        watchVideo(*this);
    }
    EXPECT_EQ(java.lastEvent("WHEEL_SPIN"), "WHEELSCENE_EVENT _LEVEL_GT1090 90");
}

TEST_F(Wheel, NoButtonDisturbsASpin) {
    startWithAFreeSpin(3);
    EXPECT_FALSE(shows("btnVideo"));
    for (const char* button : {"btnVideo", "btnSpin", "btnSpin", "btnVideo"}) tap(button);
    wait(30);
    pressBack();

    EXPECT_EQ(eventCount("WATCHAD"), 0);
    EXPECT_EQ(eventCount("WHEEL_SPIN"), 1);
    EXPECT_EQ(java.lastEvent("WHEEL_SPIN"), "WHEELSCENE_EVENT _LEVEL_0003 3");
    EXPECT_EQ(settings().coin.get(), 200 + numberUnderTheArrow());
}

TEST_F(Wheel, TheSixHoursSurviveARestart) {
    startWithAFreeSpin();
    spinToTheEnd();
    restartHoursLater(4);
    EXPECT_EQ(textOf("lblSpin"), "1h 59m");
    tap("btnSpin");
    wait(13);
    EXPECT_FALSE(shows("RewardCoinView"));

    restartHoursLater(2);
    EXPECT_EQ(textOf("lblSpin"), "SPIN");
}

TEST_F(Wheel, TheFirstWaitSurvivesAKillAndEndsOnScreen) {
    startOn("WheelScene");
    restartHoursLater(5);
    EXPECT_EQ(textOf("lblSpin"), " 59m");
    wait(3610);
    EXPECT_EQ(textOf("lblSpin"), "SPIN");
    EXPECT_FALSE(shows("btnVideo"));
}

TEST_F(Wheel, LeavingTheMomentASpinIsPaidKeepsTheNextOneSixHoursOff) {
    startWithAFreeSpin();
    spinToTheEnd();
    const std::time_t stopped = clock.wall();
    tap("RewardCoinView/btnOk");
    tap("btnClose");
    ASSERT_TRUE(waitFor("MainMenuScene"));
    ASSERT_EQ(clock.wall(), stopped) << "the menu has read the wait in the second in which it began";

    kill();
    clock.advance(7 * 3600);
    start();
    EXPECT_TRUE(shows("wheelBadge"));
    open("WheelScene");
    EXPECT_EQ(textOf("lblSpin"), "SPIN");
}

TEST(WheelStore, AWaitStoredEarlierReadsAsItDid) {
    const struct {
        std::optional<int> stored;
        int hoursAgo;
        bool free;
        const char* caption;
    } cases[] = {
        {std::nullopt, 0, false, "5h 59m"}, {21600, 7, false, "5h 59m"}, {21600, 1, false, "5h 59m"},
        {21599, 1, false, "4h 59m"},        {21599, 7, true, "SPIN"},    {0, 7, true, "SPIN"},
        {-40000, 7, true, "SPIN"},          {30000, 7, true, "SPIN"},    {1, 7, true, "SPIN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.stored ? std::to_string(*c.stored) : "nothing") << " stored "
                                        << c.hoursAgo << " hours after");
        Harness game;
        if (c.stored) {
            spinTimer.start();
            game.clock.advance(c.hoursAgo * 3600);
            store().setInt("timespin", *c.stored);
        }
        game.startAsRegular();
        EXPECT_EQ(game.shows("wheelBadge"), c.free);
        game.open("WheelScene");
        EXPECT_EQ(game.textOf("lblSpin"), c.caption);
    }
}

TEST_F(Wheel, LeavingDuringASpinGivesNoPrizeAndKeepsTheSpin) {
    startWithAFreeSpin();
    tap("btnSpin");
    wait(3);
    tap("btnClose");
    ASSERT_TRUE(waitFor("MainMenuScene"));
    wait(13);
    open("WheelScene");
    EXPECT_EQ(settings().coin.get(), 200);
    EXPECT_EQ(textOf("lblSpin"), "SPIN");
}

TEST_F(Wheel, WithoutAVideoTheWaitGoesOn) {
    setVideos(*this, Videos::none);
    startOn("WheelScene");
    resize({720, 960});
    ASSERT_GT(screenBounds(*find("btnVideo")).bottom(), 0);
    tap("btnVideo");
    EXPECT_EQ(java.lastEvent("WATCHAD_NOREWARDEDAD"), "WHEELSCENE_EVENT 0 1");
    EXPECT_EQ(videosShown(*this), 0);
    EXPECT_EQ(textOf("lblSpin"), "5h 59m");
}

}  // namespace
}  // namespace spades::test

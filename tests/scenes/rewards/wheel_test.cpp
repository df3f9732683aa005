/*
 * Drives the wheel of prizes through a simulated app and checks what it draws, pays, shows and
 * stores. The plain tests call drawWheelSegments and wheelLayoutFor directly or build a Harness of
 * their own; the others run on the Wheel fixture, which is test and game in one. Those bring the
 * scene up with its wait over or still running, spin by tapping btnSpin, and compare the balance
 * with the number read off the picture. Clock, store and spinTimer belong to the running game's
 * state, so the order of kill, clock change and start decides what a restart finds.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <set>

#include "engine/render/picture_cache.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "scenes/rewards/wheel_layout.h"
#include "scenes/rewards/wheel_prizes.h"
#include "services/core/money_format.h"
#include "services/core/settings.h"
#include "services/core/timer_operations.h"
#include "support/game/app_ends.h"
#include "support/game/videos.h"

namespace spades::test {
namespace {

using namespace engine;

TEST(WheelPrizes, SmallAndLargeOnesTakeTurnsAndGrowWithTheLevel) {
    using Span = std::pair<int, int>;
    // Smallest and largest prize for the even and the odd segments. Most levels sit on either side
    // of a change: 11 and 12 differ in the top odd prize, 2,000 against 5,000. In each row the
    // largest even prize is also the smallest odd one.
    const struct {
        int level;
        Span even, odd;
    } cases[] = {
        {1, {250, 1'000}, {1'000, 2'000}},        {11, {250, 1'000}, {1'000, 2'000}},
        {12, {250, 1'000}, {1'000, 5'000}},       {16, {500, 2'000}, {2'000, 15'000}},
        {30, {500, 10'000}, {10'000, 50'000}},    {31, {1'000, 10'000}, {10'000, 100'000}},
        {80, {5'000, 25'000}, {25'000, 300'000}}, {81, {5'000, 50'000}, {50'000, 500'000}},
    };
    // The fixed seed makes the draws repeatable. One generator runs through all cases, so a case
    // put in front changes the wheels that the later ones see.
    Random random(1);
    for (const auto& c : cases) {
        // Twenty wheels of 16 segments give 160 draws for each parity, enough for both ends of a
        // range to turn up. The sets are sorted, so their first and last elements are the
        // extremes.
        std::set<int> seen[2];
        for (int wheels = 0; wheels < 20; ++wheels) {
            const WheelSegments segments = drawWheelSegments(c.level, random);
            for (std::size_t i = 0; i < segments.size(); ++i) seen[i % 2].insert(segments[i]);
        }
        EXPECT_EQ(Span(*seen[0].begin(), *seen[0].rbegin()), c.even) << c.level;
        EXPECT_EQ(Span(*seen[1].begin(), *seen[1].rbegin()), c.odd) << c.level;
    }
}

// A wheel of nine tenths of the shorter side leaves no room for the buttons when the screen is
// nearly square. On 720x960 it has to come out below 0.9 * 720 = 648, while 640x960 still gets its
// full 576.
TEST(WheelLayout, TheWheelGivesWayToItsButtonsOnlyOnASquatScreen) {
    const struct {
        Size screen;
        bool shrinks;
    } cases[] = {{kPortrait, false},  {{540, 1170}, false}, {{640, 960}, false}, {{720, 960}, true}, {{959, 960}, true},
                 {kLandscape, false}, {{1170, 540}, false}, {{960, 720}, true},  {{960, 959}, true}};
    for (const auto& [screen, shrinks] : cases) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        const WheelLayout layout = wheelLayoutFor(screen);
        // Taken a hair smaller than drawn, so that a wheel that merely touches a plate or the
        // screen's edge does not count as overlapping through float rounding.
        const Rect wheel = Rect::around(layout.centre, {layout.diameter, layout.diameter}).grown(-0.01f);
        const Rect visible{{}, screen};

        // A strict comparison with the same float product: a full-size wheel must not come out
        // even slightly below it.
        EXPECT_EQ(layout.diameter < 0.9f * std::min(screen.width, screen.height), shrinks);
        EXPECT_TRUE(visible.encloses(wheel));
        // The layout gives the middle of each button; the plate behind it is what needs the room,
        // so the plate is tested.
        for (const Vec2 button : {layout.spinButton, layout.videoButton}) {
            EXPECT_TRUE(visible.encloses(Rect::around(button, layout.plate)));
            EXPECT_FALSE(wheel.intersects(Rect::around(button, layout.plate)));
        }
    }
}

// Inherits the Harness, so tests call tap, wait or kill on themselves. GoogleTest builds a new
// fixture for each test; a test that loops over cases calls kill() at the end of a pass, and the
// next start begins with the 200 coins of a new player again.
struct Wheel : testing::Test, Harness {
    // The wait is ended before the scene opens, so the scene comes up with the spin ready instead
    // of counting down.
    void startWithAFreeSpin(int level = 1) {
        spinTimer.forceTimeIsUp();
        startOn("WheelScene", level);
    }

    // Thirteen seconds cover the longest spin: 48 steps take 48 * 49 / 200 + 0.72 + 0.005 = 12.485
    // seconds. A failed ASSERT leaves this helper but not the test that called it.
    void spinToTheEnd() {
        tap("btnSpin");
        ASSERT_TRUE(waitUntil([this] { return shows("RewardCoinView"); }, 13));
    }

    // Reads the prize off the picture, independently of what the game believes it has paid.
    // Returns -1 when no number lies under the arrow, which no gain in coins can equal.
    [[nodiscard]] float numberUnderTheArrow() const {
        const Vec2 arrow = screenBounds(*find("arrow")).middle();
        for (const Node* part : find("disc")->children()) {
            const auto* number = dynamic_cast<const Label*>(part);
            if (!number) continue;
            const Vec2 middle = screenBounds(*number).middle();
            // The segment opposite has the same x as the arrow, so the number must also lie above
            // the hub; y grows upwards. The tolerance of one unit absorbs rounding in the turned
            // positions.
            if (std::abs(middle.x - arrow.x) < 1 && middle.y > find("wheel")->position().y)
                return std::stof(number->text());
        }
        return -1;
    }

    // The clock moves while the app is dead, so the hours can only be noticed from what was stored
    // before.
    void restartHoursLater(int hours) {
        kill();
        clock.advance(hours * 3600);
        start();
        open("WheelScene");
    }
};

// The balance is read twice per spin: it must already hold the prize while the overlay shows, and
// the OK must add nothing.
TEST_F(Wheel, PaysTheNumberUnderTheArrowOnEverySpinTheMomentItStops) {
    setVideos(*this, Videos::ready);
    startWithAFreeSpin(90);
    for (int spins = 1; spins <= 5; ++spins) {
        const float before = settings().coin.get();
        spinToTheEnd();
        EXPECT_EQ(settings().coin.get() - before, numberUnderTheArrow());
        tap("RewardCoinView/btnOk");
        EXPECT_EQ(settings().coin.get() - before, numberUnderTheArrow());
        // The six hours have just begun, and the caption drops the seconds: anything from 5:59:00
        // to 5:59:59 reads as 5h 59m.
        EXPECT_EQ(textOf("lblSpin"), "5h 59m");

        // Each round turns the screen, so the spins alternate between portrait and landscape and
        // the number is read under the arrow in both.
        rotate();
        tap("btnVideo");
        // The count runs on over the whole test: one video for each spin so far, and none that was
        // not asked for.
        ASSERT_EQ(videosShown(*this), spins);
        watchVideo(*this);
    }
    EXPECT_EQ(java.lastEvent("WHEEL_SPIN"), "WHEELSCENE_EVENT _LEVEL_GT1090 90");
}

TEST_F(Wheel, NoButtonDisturbsASpin) {
    startWithAFreeSpin(3);
    EXPECT_FALSE(shows("btnVideo"));
    // The first tap hits the hidden video button, the second starts the spin, and the last two
    // come while the wheel turns. The event counts below prove that one spin and no video came of
    // them.
    for (const char* button : {"btnVideo", "btnSpin", "btnSpin", "btnVideo"}) tap(button);
    // Far longer than any spin, so a second spin set off by the extra tap would have finished and
    // paid too. The back key then closes the prize and leaves the wheel on screen to be read.
    wait(30);
    pressBack();

    EXPECT_EQ(eventCount("WATCHAD"), 0);
    EXPECT_EQ(eventCount("WHEEL_SPIN"), 1);
    EXPECT_EQ(java.lastEvent("WHEEL_SPIN"), "WHEELSCENE_EVENT _LEVEL_0003 3");
    EXPECT_EQ(settings().coin.get(), 200 + numberUnderTheArrow());
}

// Four of the six hours pass while the app is dead, leaving just under two. The tap must not start
// a spin, so 13 seconds later no prize may show; two more hours then complete the wait.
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

// A new player begins with a wait rather than a spin, since nothing ends the timer here. The wait
// must count from that first opening, not from the restart.
TEST_F(Wheel, TheFirstWaitSurvivesAKillAndEndsOnScreen) {
    startOn("WheelScene");
    restartHoursLater(5);
    // Below one hour the caption leaves out the hours but keeps the space that follows them.
    EXPECT_EQ(textOf("lblSpin"), " 59m");
    // Ten seconds past the hour, with the scene open all along: the caption and the video button
    // have to change without a reopening.
    wait(3610);
    EXPECT_EQ(textOf("lblSpin"), "SPIN");
    EXPECT_FALSE(shows("btnVideo"));
}

TEST_F(Wheel, LeavingTheMomentASpinIsPaidKeepsTheNextOneSixHoursOff) {
    startWithAFreeSpin();
    spinToTheEnd();
    // Wall time counts whole seconds. The ASSERT further down confirms that the menu came up
    // within the same one, without which this test would miss its case.
    const std::time_t stopped = clock.wall();
    tap("RewardCoinView/btnOk");
    tap("btnClose");
    ASSERT_TRUE(waitFor("MainMenuScene"));
    ASSERT_EQ(clock.wall(), stopped) << "the menu has read the wait in the second in which it began";

    // A wait stored as the full 21600 reads as a new one even after seven hours, as the next test
    // shows. Leaving with no second elapsed must not end in that state, so here seven hours have
    // to free the spin.
    kill();
    clock.advance(7 * 3600);
    start();
    EXPECT_TRUE(shows("wheelBadge"));
    open("WheelScene");
    EXPECT_EQ(textOf("lblSpin"), "SPIN");
}

// Pins how stored waits are read, including odd values. Nothing stored, or exactly 21600, gives a
// whole wait regardless of the hours gone by. 21599 after one hour leaves just under five. The
// value 30000 would still have 4,800 seconds to go after seven hours (25,200 seconds) if it were
// simply counted down, yet the spin is expected to be free.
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
        // The timer is started before the hours pass and the value is written last, so the case's
        // number is the one the game finds, whatever start() itself has stored.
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

// The spin is spent in the frame in which the wheel stops, as its countdown starts again. So the prize is in the
// balance from that very frame, before anybody has seen it, and stays there through any end of the app while it shows.
TEST_F(Wheel, APrizeIsKeptThroughAnyEndOfTheAppFromTheFrameInWhichTheWheelStops) {
    // How to reach each moment after btnSpin was tapped. The first stops in the frame in which the
    // timer runs again, which is before the overlay is awaited.
    const std::pair<const char*, void (*)(Wheel&)> moments[] = {
        {"in the frame in which the wheel stops",
         [](Wheel& game) { ASSERT_TRUE(game.waitUntil([] { return spinTimer.timeLeft() > 0; }, 13)); }},
        {"a second after the prize has shown",
         [](Wheel& game) {
             ASSERT_TRUE(game.waitUntil([&] { return game.shows("RewardCoinView"); }, 13));
             game.wait(1);
         }},
    };
    for (const auto& [moment, reach] : moments) {
        for (const bool afterAVideo : {false, true}) {
            for (const AppEnd& end : kEveryAppEnd) {
                SCOPED_TRACE(testing::Message() << end.name << " " << moment
                                                << (afterAVideo ? ", a spin won by a video" : ", a free spin"));
                // Two ways to the same spin: a video replaces a wait still running, or the wait
                // has run out. The prize must be kept in both.
                if (afterAVideo) {
                    setVideos(*this, Videos::ready);
                    startOn("WheelScene");
                    tap("btnVideo");
                    watchVideo(*this);
                    ASSERT_EQ(textOf("lblSpin"), "SPIN");
                } else {
                    startWithAFreeSpin();
                }
                const float before = settings().coin.get();
                tap("btnSpin");
                // The wait has to be still over while the wheel turns; otherwise the first moment
                // would be reached at once, before the wheel had stopped.
                ASSERT_LE(spinTimer.timeLeft(), 0);
                // An ASSERT inside the lambda leaves just the lambda, so its failure has to be
                // passed on here to stop the test.
                ASSERT_NO_FATAL_FAILURE(reach(*this));
                // Computed from the picture, before the app ends and the scene is gone. The check
                // that follows also catches the -1 for a number not found.
                const float won = before + numberUnderTheArrow();
                ASSERT_GT(won, before);

                end.endAndStart(*this);
                ASSERT_EQ(screenName(), "MainMenuScene");
                EXPECT_EQ(settings().coin.get(), won);
                EXPECT_EQ(textOf("lblCoin"), moneyFormat::money(won));
                // A second start shows that the prize is not paid again on each launch. The spin
                // must be gone as well, so the caption may not offer one.
                restart();
                EXPECT_EQ(settings().coin.get(), won);
                open("WheelScene");
                EXPECT_NE(textOf("lblSpin"), "SPIN");
                kill();
            }
        }
    }
}

TEST_F(Wheel, ThePrizeStillAsksToBeTakenAndItsOkOnlyClosesIt) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "OK");
        startWithAFreeSpin();
        spinToTheEnd();
        const float won = settings().coin.get();
        // A pass starts with 200 coins, so the rest of the balance is the prize that the overlay
        // announces.
        EXPECT_EQ(textOf("RewardCoinView/lblGoldM"), "+" + moneyFormat::BytesToSize(won - 200));
        EXPECT_EQ(textOf("RewardCoinView/lblModalCoinText"), "Please Get Your Reward!");
        // The overlay lays itself out again after a turn, and waits through a stay in the background: neither pays.
        rotate();
        background();
        foreground();
        ASSERT_TRUE(shows("RewardCoinView"));
        EXPECT_EQ(settings().coin.get(), won);

        // Cleared so that the list holds just what closing the prize plays: a single sound, for
        // the OK and the back key alike.
        sounds.clear();
        backKey ? pressBack() : tap("RewardCoinView/btnOk");
        EXPECT_FALSE(shows("RewardCoinView"));
        EXPECT_EQ(screenName(), "WheelScene");
        EXPECT_EQ(sounds, std::vector<std::string>{"sounds/gift_accept.mp3"});
        EXPECT_EQ(settings().coin.get(), won);
        restart();
        EXPECT_EQ(settings().coin.get(), won);
        kill();
    }
}

// Neither prize nor spin may be lost or doubled: as the wheel has not stopped, nothing was paid
// and the wait has not begun. The two ways out by hand keep the app running; those appended from
// kEveryAppEnd go through an end of the app.
TEST_F(Wheel, LeavingDuringASpinGivesNoPrizeAndKeepsTheSpin) {
    const AppEnd byHand[] = {
        {"the close button", [](Harness& game) { game.tap("btnClose"); }},
        {"the back key", [](Harness& game) { game.pressBack(); }},
    };
    std::vector<AppEnd> leaves(std::begin(byHand), std::end(byHand));
    leaves.insert(leaves.end(), std::begin(kEveryAppEnd), std::end(kEveryAppEnd));
    for (const AppEnd& leave : leaves) {
        SCOPED_TRACE(leave.name);
        startWithAFreeSpin();
        tap("btnSpin");
        // Well inside any spin, as the shortest, of 32 steps, takes 5.765 seconds.
        wait(3);
        leave.endAndStart(*this);
        ASSERT_TRUE(waitFor("MainMenuScene"));
        // Longer than the longest spin, so one that ran on after the scene had gone would have
        // paid by now.
        wait(13);
        open("WheelScene");
        EXPECT_EQ(settings().coin.get(), 200);
        EXPECT_EQ(textOf("lblSpin"), "SPIN");
        kill();
    }
}

TEST_F(Wheel, WithoutAVideoTheWaitGoesOn) {
    setVideos(*this, Videos::none);
    startOn("WheelScene");
    // A squat screen, where the buttons get the least room. The video button must lie above the
    // lower edge, or the tap would miss it.
    resize({720, 960});
    ASSERT_GT(screenBounds(*find("btnVideo")).bottom(), 0);
    tap("btnVideo");
    // The request is reported even though no video can answer it, followed by a second event for
    // the lack of one.
    EXPECT_EQ(java.lastEvent("WATCHAD"), "WHEELSCENE_EVENT 0 1");
    EXPECT_EQ(java.lastEvent("WATCHAD_NOREWARDEDAD"), "WHEELSCENE_EVENT 0 1");
    EXPECT_EQ(videosShown(*this), 0);
    EXPECT_EQ(textOf("lblSpin"), "5h 59m");
}

// Ascending, so a band of neighbouring indexes is also a range of amounts. The bands below and the
// replayed draws refer to positions in this list; a new or moved prize shifts them all.
constexpr int kPrizes[] = {250,    500,    1'000,   2'000,   5'000,   10'000,  15'000,
                           25'000, 50'000, 100'000, 150'000, 250'000, 300'000, 500'000};

// Goes further than the check of the extremes: every prize of a band must turn up and none from
// outside it. Levels 71 to 80, for instance, draw even segments from indexes 4 to 7: 5,000,
// 10,000, 15,000 and 25,000.
TEST(WheelPrizes, EachBandOfLevelsDrawsFromItsOwnPrizes) {
    using Band = std::pair<int, int>;
    // The first and last index into the prizes, both drawn, for the even and the odd segments.
    const struct {
        int fromLevel, toLevel;
        Band even, odd;
    } bands[] = {
        {1, 11, {0, 2}, {2, 3}},   {12, 15, {0, 2}, {2, 4}},  {16, 20, {1, 3}, {3, 6}},
        {21, 30, {1, 5}, {5, 8}},  {31, 50, {2, 5}, {5, 9}},  {51, 60, {2, 6}, {6, 10}},
        {61, 70, {3, 6}, {6, 11}}, {71, 80, {4, 7}, {7, 12}}, {81, 400, {4, 8}, {8, 13}},
    };
    // Set's constructor takes a past-the-end pointer, hence the + 1 that keeps the last index in.
    const auto prizesOf = [](Band band) { return std::set<int>(kPrizes + band.first, kPrizes + band.second + 1); };
    Random random(1);
    for (const auto& band : bands) {
        for (const int level : {band.fromLevel, band.toLevel}) {
            std::set<int> seen[2];
            // Forty wheels give 320 draws for each parity, from bands of at most six prizes.
            for (int wheels = 0; wheels < 40; ++wheels) {
                const WheelSegments segments = drawWheelSegments(level, random);
                for (std::size_t i = 0; i < segments.size(); ++i) seen[i % 2].insert(segments[i]);
            }
            EXPECT_EQ(seen[0], prizesOf(band.even)) << level;
            EXPECT_EQ(seen[1], prizesOf(band.odd)) << level;
        }
    }
}

// So that a seed replays the same wheel.
TEST(WheelPrizes, TheEvenSegmentsAreDrawnFirstThenTheOddOnes) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        Random random(seed);
        const WheelSegments segments = drawWheelSegments(40, random);
        // A second generator with the same seed repeats the draws by hand, one per segment. An
        // extra draw, or another order, in drawWheelSegments would shift each number after it.
        // Level 40 uses the bands 2 to 5 and 5 to 9.
        Random replay(seed);
        WheelSegments expected{};
        for (std::size_t i = 0; i < 16; i += 2) expected[i] = kPrizes[replay.between(2, 5)];
        for (std::size_t i = 1; i < 16; i += 2) expected[i] = kPrizes[replay.between(5, 9)];
        EXPECT_EQ(segments, expected) << seed;
    }
}

TEST(WheelLayout, OnThePhoneShapesTheWheelTakesNineTenthsOfTheShorterSide) {
    // The spin button 70 below the wheel's rim in portrait, at three quarters of the width in landscape; the video
    // button 140 below it; each plate 0.7 D x 90.
    const struct {
        // Worked for 540 x 960: the diameter is 0.9 * 540 = 486, so the rim ends at 636 - 243 =
        // 393 and the spin button lies at 323. At 540 x 1170 the centre keeps its distance of 324
        // from the top edge. In landscape the buttons stand at 0.75 * 960 = 720.
        Size screen;
        float diameter;
        Vec2 centre, spin;
    } cases[] = {
        {kPortrait, 486, {270, 636}, {270, 323}},
        {{540, 1170}, 486, {270, 846}, {270, 533}},
        {kLandscape, 486, {291, 248.4f}, {720, 270}},
        {{1170, 540}, 486, {301.5f, 248.4f}, {877.5f, 270}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
        const WheelLayout layout = wheelLayoutFor(c.screen);
        EXPECT_FLOAT_EQ(layout.diameter, c.diameter);
        EXPECT_NEAR(layout.centre.x, c.centre.x, 0.01);
        EXPECT_NEAR(layout.centre.y, c.centre.y, 0.01);
        EXPECT_NEAR(layout.spinButton.x, c.spin.x, 0.01);
        EXPECT_NEAR(layout.spinButton.y, c.spin.y, 0.01);
        EXPECT_NEAR(layout.videoButton.x, c.spin.x, 0.01);
        EXPECT_NEAR(layout.videoButton.y, c.spin.y - 140, 0.01);
        EXPECT_NEAR(layout.plate.width, 0.7f * c.diameter, 0.01);
        EXPECT_EQ(layout.plate.height, 90);
    }
}

TEST_F(Wheel, TellsTheLevelOfEverySpinInTwoWays) {
    // Levels up to 9 are padded to four digits; from 10 on the label is GT10 with the level
    // attached, so level 10 gives GT1010. The plain level follows in either case.
    const std::pair<int, const char*> cases[] = {{9, "_LEVEL_0009"}, {10, "_LEVEL_GT1010"}};
    for (const auto& [level, label] : cases) {
        startWithAFreeSpin(level);
        spinToTheEnd();
        EXPECT_EQ(java.lastEvent("WHEEL_SPIN"), fmt::format("WHEELSCENE_EVENT {} {}", label, level));
        kill();
    }
}

TEST_F(Wheel, LeavingStoresTheSecondsLeftOfTheWaitThatASpinStarted) {
    startWithAFreeSpin();
    spinToTheEnd();
    tap("RewardCoinView/btnOk");
    EXPECT_TRUE(store().contains("start_time_secspin"));
    wait(100);
    pressBack();
    ASSERT_TRUE(waitFor("MainMenuScene"));
    // About 21,500 are left after the 100 seconds. The bounds, 21,480 to 21,510, allow for the
    // time that the taps and the change of scene take.
    const int left = store().getInt("timespin");
    EXPECT_GE(left, 21600 - 120);
    EXPECT_LE(left, 21600 - 90);
}

// A spin of n steps takes n (n + 1) / 200 + 0.015 n + 0.005 seconds, and the arrow clicks after every second step.
// n runs from 32 to 48, both ends included: in 200 spins each end comes up all but certainly.
TEST_F(Wheel, EverySpinTurnsTwoToThreeTimesRoundAndSlowsToAStop) {
    setVideos(*this, Videos::ready);
    startWithAFreeSpin();
    // Both start outside the possible 32 to 48, so the first spin replaces them.
    int fewest = 99;
    int most = 0;
    for (int spins = 0; spins < 200; ++spins) {
        const float before = find("disc")->rotation();
        const double start = clock.monotonic();
        sounds.clear();
        tap("btnSpin");
        ASSERT_TRUE(waitUntil([this] { return shows("RewardCoinView"); }, 13));
        // A step is one segment, 360 / 16 = 22.5 degrees, and the rotation falls as the wheel
        // turns. A drop of 720 degrees means 32 steps, two full turns.
        const int steps = static_cast<int>(std::lround((before - find("disc")->rotation()) / 22.5f));
        // For 32 steps the formula gives 5.28 + 0.48 + 0.005 = 5.765 seconds; the tolerance allows
        // for the length of the frames.
        EXPECT_NEAR(clock.monotonic() - start, steps * (steps + 1) / 200.0 + 0.015 * steps + 0.005, 0.1) << steps;
        // Integer division: 33 steps make 16 clicks. The list was cleared before the tap, so the
        // tap on btnSpin must not add a click of its own.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sounds/click.mp3"), steps / 2) << steps;
        fewest = std::min(fewest, steps);
        most = std::max(most, steps);

        tap("RewardCoinView/btnOk");
        tap("btnVideo");
        watchVideo(*this);
    }
    EXPECT_EQ(fewest, 32);
    EXPECT_EQ(most, 48);
}

// On a 540 x 960 screen the wheel is 486 across. Segment i points at a = 90 - 22.5 i degrees: its coin 90 and its
// number 121 from the hub, both turned by -a so that they read outward.
TEST_F(Wheel, DrawsItsSegmentsHubArrowAndButtonsToSize) {
    startWithAFreeSpin(12);
    // Both lists keep the order of the disc's children, so index i stands for the same segment in
    // each. The sizes are asserted first because the loop indexes up to 15.
    std::vector<const Node*> coins;
    std::vector<const Label*> numbers;
    for (const Node* part : find("disc")->children()) {
        if (const auto* number = dynamic_cast<const Label*>(part)) numbers.push_back(number);
        const auto* picture = dynamic_cast<const Sprite*>(part);
        if (picture && picture->pictureName().name == "gold.png") coins.push_back(part);
    }
    ASSERT_EQ(coins.size(), 16);
    ASSERT_EQ(numbers.size(), 16);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const double a = (90 - 22.5 * i) * std::numbers::pi / 180;
        const Vec2 outward{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
        EXPECT_NEAR(coins[i]->position().x, 90 * outward.x, 0.01);
        EXPECT_NEAR(coins[i]->position().y, 90 * outward.y, 0.01);
        EXPECT_NEAR(numbers[i]->position().x, 121 * outward.x, 0.01);
        EXPECT_NEAR(numbers[i]->position().y, 121 * outward.y, 0.01);
        // Angles are compared modulo a full turn: std::remainder brings 270 against -90 to zero.
        // Segment 0 points straight up and has the rotation -90; segment 4 points right and has 0.
        EXPECT_NEAR(std::remainder(coins[i]->rotation() - (22.5 * i - 90), 360.0), 0, 0.01);
        EXPECT_NEAR(std::remainder(numbers[i]->rotation() - (22.5 * i - 90), 360.0), 0, 0.01);
        EXPECT_NEAR(coins[i]->size().width * coins[i]->scale().x, 24, 0.01);
        EXPECT_NEAR(coins[i]->size().height * coins[i]->scale().y, 24, 0.01);
        EXPECT_EQ(numbers[i]->fontSize(), 21);
    }

    const Node* hub = findPicture("wheel_triangle.png");
    ASSERT_TRUE(hub);
    // The height as drawn is size times scale: 243 * 0.85 = 206.55.
    EXPECT_NEAR(hub->size().height * hub->scale().y, 486 / 2.0 * 0.85, 0.01);
    const Rect arrow = screenBounds(*findPicture("wheel_arrow.png"));
    EXPECT_NEAR(arrow.size.width, 50, 0.01);
    EXPECT_NEAR(arrow.size.height, 76.388885, 0.01);
    // The arrow is centred on the top of the rim, half a diameter above the hub.
    EXPECT_NEAR(arrow.middle().y, 636 + 243, 0.01);
    for (const char* button : {"btnSpin", "btnVideo"}) {
        const Rect bounds = screenBounds(*find(button));
        // Each button leaves a margin of 10 on all sides of its plate of 340.2 x 90.
        EXPECT_NEAR(bounds.size.width, 0.7 * 486 - 20, 0.01) << button;
        EXPECT_NEAR(bounds.size.height, 70, 0.01) << button;
    }
}

TEST_F(Wheel, LeavesForTheMainMenuWithAClickAndItsSheetUnloadedEitherWay) {
    // Started once, outside the loop: the second pass reopens the scene from the menu in the same
    // running app, so the sheet must be loaded again after its unloading.
    startWithAFreeSpin();
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        if (backKey) open("WheelScene");
        ASSERT_TRUE(pictures().isSheetLoaded("wheel.plist"));
        sounds.clear();
        backKey ? pressBack() : tap("btnClose");
        ASSERT_TRUE(waitFor("MainMenuScene"));
        EXPECT_EQ(sounds.at(0), "sounds/click.mp3");
        EXPECT_FALSE(pictures().isSheetLoaded("wheel.plist"));
        EXPECT_TRUE(pictures().isSheetLoaded("main.plist"));
    }
}

}  // namespace
}  // namespace spades::test

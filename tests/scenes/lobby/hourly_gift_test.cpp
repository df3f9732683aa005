/*
 * Plays the menu's hourly gift from the running countdown to the coins on the account: the caption
 * on the button, the overlay with its single or doubled amount, the reminders, and what outlives a
 * kill. The tests drive a Harness by taps, waits and clock jumps and read the outcome from nodes,
 * settings, recorded events and sounds. The hour hangs on bonusTimer and the stored "time", which
 * are prepared before the menu opens. So is the supply of videos wherever the layout of the
 * overlay depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <optional>

#include "engine/text/label.h"
#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "services/core/settings.h"
#include "services/core/timer_operations.h"
#include "support/game/placement.h"
#include "support/game/reminders.h"
#include "support/game/videos.h"

namespace spades::test {
namespace {

using namespace engine;

// Being a Harness itself, the fixture lets a test call taps, waits and queries directly, and
// googletest builds a new one for each TEST_F. Tests that need a language, frame size or level per
// case are plain TESTs with a Harness of their own.
struct HourlyGift : testing::Test, Harness {
    // Runs the timer out before the menu opens, then forgets the Java calls so far, so that event
    // counts in the tests begin with the tap on the button. A failed ASSERT leaves this helper
    // alone; the calling test goes on.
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
    EXPECT_TRUE(screen().hasTimer("Timer"));
    const float restingScale = find("btnGift")->scale().x;
    // 3000 of the 3600 seconds pass, which leaves ten minutes. The button is dim, and neither it
    // nor its caption may open the overlay.
    wait(3000);
    EXPECT_EQ(textOf("lblGift"), " 10m");
    EXPECT_EQ(find("btnGift")->opacity(), 80);
    tap("btnGift");
    tap("lblGift");
    EXPECT_FALSE(shows("giftOverlay"));

    // About 600 seconds remain. As the countdown moves in ticks of ten seconds, a limit of 620
    // leaves room for the tick that ends it.
    ASSERT_TRUE(waitUntil([this] { return textOf("lblGift") == "COLLECT"; }, 620));
    EXPECT_EQ(find("btnGift")->opacity(), 255);
    EXPECT_TRUE(find("btnGift")->isRunningAction(1000));
    // The factors are relative to the resting scale, with a tolerance of two percent of it. Width
    // and height are checked apart because the pulse also squashes the button, for instance to
    // 0.92 by 0.72.
    const auto expectScale = [&](Vec2 factor) {
        EXPECT_NEAR(find("btnGift")->scale().x, factor.x * restingScale, 0.02f * restingScale);
        EXPECT_NEAR(find("btnGift")->scale().y, factor.y * restingScale, 0.02f * restingScale);
    };
    // The waits add up, so the samples lie about 0.2, 0.6 and 0.8 seconds after the caption has
    // turned.
    wait(0.2);
    expectScale({1.5f, 1.5f});
    wait(0.4);
    expectScale({0.92f, 0.72f});
    wait(0.2);
    expectScale({1.12f, 1.27f});

    wait(0.4);
    // The caption opens the overlay too, now that the hour is over; the same tap had no effect
    // during the countdown.
    tap("lblGift");
    settle();
    EXPECT_EQ(eventCount("COLLECT_BUTTON_CLICK2_ENDED"), 1);
    tap("btnCollect");
    wait(1.2);
    // Compared exactly, because collecting has to end the pulse and also restore the scale: a
    // pulse merely stopped halfway would leave the button distorted.
    EXPECT_EQ(find("btnGift")->scale(), Vec2(restingScale, restingScale));
}

TEST_F(HourlyGift, TheHourGoesOnInTheBackgroundAndBetweenRuns) {
    startAsRegular();
    // 1200 of 3600 seconds pass in the background and leave 2400, or 40 minutes. The wait of ten
    // seconds gives the countdown time for a tick.
    background();
    clock.advance(1200);
    foreground();
    wait(10);
    EXPECT_EQ(textOf("lblGift"), " 40m");

    // Another 1200 seconds pass while the application is not running, 2400 in all, so 20 minutes
    // are left. No tick is awaited here: the caption has to be right as soon as the menu opens.
    background();
    kill();
    clock.advance(1200);
    start();
    EXPECT_EQ(textOf("lblGift"), " 20m");
}

TEST_F(HourlyGift, IsReadyTheMomentTheHourIsOverAndTheBackgroundKeepsTheWholeSecondsLeft) {
    startAsRegular();
    // Three ticks fall into these 25 seconds and count 1 + 10 + 10 = 21 of them, hence 3600 - 21 =
    // 3579. The seconds since the last tick are missing from the stored number.
    wait(25);
    background();
    // Two ticks of ten seconds and the first one of a second.
    EXPECT_EQ(store().getInt("time"), 3579);
    // Begins the hour anew, so that the jump covers exactly its 3600 seconds whatever has passed
    // before.
    bonusTimer.start();
    clock.advance(3600);
    foreground();
    wait(10);
    EXPECT_EQ(textOf("lblGift"), "COLLECT");
}

TEST_F(HourlyGift, AKillAfterCollectingNeitherTakesItBackNorOffersItAgain) {
    openGift();
    // The key holds the amount on offer once the overlay is open. With a video at hand the overlay
    // names it twice, single and doubled.
    const int gift = keys::increasecoin.get();
    EXPECT_TRUE(findText(std::to_string(gift)) && findText(std::to_string(2 * gift)));
    tap("btnCollect");
    EXPECT_EQ(sounds.back(), "sounds/gift_accept.mp3");
    EXPECT_EQ(reminderCalls(java), kGiftAndReturnsArmed);
    EXPECT_EQ(armedReminders(java), kAllReminders);

    // The kill follows the tap without a trip to the background, so the tap itself must have
    // stored both the coins and the new hour. A gift taken back would leave the balance at 200,
    // one offered again would read "COLLECT".
    kill();
    start();
    EXPECT_EQ(settings().coin.get(), 200 + gift);
    EXPECT_EQ(textOf("lblGift"), " 59m");
}

TEST_F(HourlyGift, AnHourAfterCollectingItIsReadyAgainHoweverSoonTheMenuWasLeft) {
    // A stored "time" of 3600 reads as a new hour even after 61 minutes, as the table of
    // AnHourStoredEarlierReadsAsItDid shows. Both ways leave the menu in the very second of
    // collecting, when the hour is still whole, and must not end up in that case.
    const struct {
        const char* name;
        bool awayAgain;
    } ways[] = {{"to the background and back", false}, {"to the background, back and away again", true}};
    startAsRegular();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // The second pass goes on in the game that the first one restarted, so the timer is run
        // out and the menu opened again.
        bonusTimer.forceTimeIsUp();
        open("MainMenuScene");
        tap("btnGift");
        settle();
        tap("btnCollect");
        const std::time_t collected = clock.wall();
        background();
        foreground();
        if (way.awayAgain) background();
        // A condition of the test rather than its result: if the clock had moved on by a second,
        // the case in question would not arise.
        ASSERT_EQ(clock.wall(), collected) << "the menu has read the hour in the second in which it began";

        kill();
        clock.advance(3660);
        start();
        EXPECT_EQ(textOf("lblGift"), "COLLECT");
    }
}

TEST(HourlyGiftStore, AnHourStoredEarlierReadsAsItDid) {
    // Nothing stored, or exactly 3600, begins a new hour however long ago the timer started. With
    // the other values the time passed decides: 3599 after 30 minutes leaves 30, while 3599, 0,
    // -90000 and 7200 are all ready after 61.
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
        // The timer starts before the clock jumps, so 30 minutes count as 1800 seconds passed.
        // Without a stored value neither is touched, as on a first run.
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
    // The overlay has to swallow these five taps. The single click event is the one from openGift,
    // which forgets earlier calls just before its tap.
    for (const char* covered : {"btnPlayNow", "btnRules", "btnSettings", "imgProfile", "btnGift"}) tap(covered);
    EXPECT_EQ(eventCount("COLLECT_BUTTON_CLICK"), 1);
    ASSERT_EQ(screenName(), "MainMenuScene");

    // With the overlay open the back key closes it and does not quit. Nothing is credited, and the
    // gift can still be collected.
    pressBack();
    EXPECT_FALSE(shows("giftOverlay"));
    EXPECT_FALSE(stage().wantsToQuit());
    EXPECT_EQ(settings().coin.get(), 200);
    EXPECT_EQ(textOf("lblGift"), "COLLECT");
}

TEST_F(HourlyGift, WithoutAVideoItCannotBeDoubledAndWithoutNotificationsItRemindsNobody) {
    // Set before the overlay opens, which then has one button, centred: 270 is half the visible
    // width of 540.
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
    // The video goes after the overlay was laid out with doubling, so the button is still there.
    // Tapping it pays the single amount at once and arms the same reminders as collecting does.
    setVideos(*this, Videos::none);
    sounds.clear();
    tap("btnDouble");
    EXPECT_EQ(sounds, std::vector<std::string>{"sounds/click.mp3"});

    EXPECT_EQ(settings().coin.get(), 200 + keys::increasecoin.get());
    EXPECT_EQ(eventCount("WATCHAD_COLLECTDOUBLE_NOREWARDEDAD"), 1);
    EXPECT_EQ(videosShown(*this), 0);
    EXPECT_EQ(reminderCalls(java), kGiftAndReturnsArmed);
}

TEST_F(HourlyGift, KeepsItsButtonsAndTheirHintOnScreenAtEverySize) {
    openGift();
    // The overlay stays open while the size changes, so this checks that it is laid out anew.
    // HourlyGiftLayout opens a new game for each size instead.
    for (const Size size : {kLandscape, Size{1600, 1200}, Size{1080, 2340}, Size{720, 960}}) {
        resize(size);
        const Rect visible{{}, visibleSize()};
        EXPECT_EQ(screenBounds(*find("giftOverlay")), visible);
        for (const char* part : {"btnCollect", "btnDouble", "lblDoubleHint"}) {
            EXPECT_TRUE(visible.encloses(screenBounds(*find(part)))) << part << " at " << size.width;
        }
    }
}

TEST(HourlyGiftLayout, LaysTheOverlayOutAtEverySizeWithAndWithoutDoubling) {
    for (const bool doubled : {true, false}) {
        for (const Size frameSize : kLayoutFrames) {
            Harness game({.frameSize = frameSize});
            setVideos(game, doubled ? Videos::ready : Videos::none);
            bonusTimer.forceTimeIsUp();
            game.startAsRegular();
            game.tap("btnGift");
            game.settle();

            const auto [w, h] = visibleSize();
            const bool landscape = w > h;
            const std::string size =
                testing::PrintToString(w) + " x " + testing::PrintToString(h) + (doubled ? " doubled: " : " single: ");
            const Node& overlay = *game.find("giftOverlay");
            // Searches the direct children of the overlay and sorts them by their left edge, so
            // that coins[0] belongs to the single amount and coins[1] to the doubled one.
            const auto inOverlay = [&](const std::function<bool(const Node&)>& wanted) {
                std::vector<const Node*> found;
                for (const Node* child : overlay.children()) {
                    if (wanted(*child)) found.push_back(child);
                }
                std::ranges::sort(found, {}, [](const Node* node) { return Harness::screenBounds(*node).left(); });
                return found;
            };
            const auto withPicture = [&](const char* name) {
                return inOverlay([name](const Node& node) {
                    const auto* sprite = dynamic_cast<const Sprite*>(&node);
                    return sprite && sprite->pictureName() == frame(name);
                });
            };
            const auto withText = [&](const std::string& text) {
                return inOverlay([&text](const Node& node) {
                    const auto* label = dynamic_cast<const Label*>(&node);
                    return label && label->text() == text;
                });
            };

            const int amount = keys::increasecoin.get();
            // At 540 x 960 the buttons stand at height 172.8 and the amounts at 240. The buttons
            // are 0.45 * 540 = 243 wide; with doubling their middles are at 135 and 405, which
            // leaves 27 between them.
            const float buttonRow = (landscape ? 0.08f : 0.18f) * h;
            const float amountRow = (landscape ? 0.20f : 0.25f) * h;
            const float buttonWidth = 0.45f * std::min(w, h);
            const float collectX = (doubled ? 0.25f : 0.5f) * w;

            expectDrawnAt(&overlay, {{w / 2, h / 2}, w, h}, size + "the shade");
            // Both sides are measured by the width, so the rays are square: 1.5 * 540 = 810 in
            // portrait. Their size alone is compared, not their place.
            const Node* rays = game.find("giftOverlay/modalCoinBg");
            EXPECT_NEAR(rays->scaledSize().width, (landscape ? 0.8f : 1.5f) * w, 0.05f) << size << "rays";
            EXPECT_NEAR(rays->scaledSize().height, (landscape ? 0.8f : 1.5f) * w, 0.05f) << size << "rays";
            expectDrawnAt(game.findPicture("gold_effect_2.png"), {{w / 2, h / 2}, w, w}, size + "glow");
            expectDrawnAt(game.findPicture("spades_pod_update-21.png"), {{w / 2, 0.65f * h}, 301.4f, 231},
                          size + "chest");
            expectDrawnAt(game.findText(localize("DAILY_BONUS")), {{w / 2, (landscape ? 0.33f : 0.35f) * h}},
                          size + "title");
            expectDrawnAt(game.find("btnCollect"), {{collectX, buttonRow}, buttonWidth, 80}, size + "collect button");
            expectDrawnAt(game.findText(localize("RV_COLLECT")), {{collectX, buttonRow}}, size + "collect caption");

            const std::vector<const Node*> coins = withPicture("gold.png");
            const std::vector<const Node*> amounts = withText(moneyFormat::BytesToSize(amount));
            // Asserted rather than expected, because the checks below index into both lists.
            ASSERT_EQ(coins.size(), doubled ? 2 : 1) << size;
            ASSERT_EQ(amounts.size(), 1) << size;
            if (!doubled) {
                EXPECT_FALSE(game.find("btnDouble")) << size;
                expectDrawnAt(amounts[0], {{(landscape ? 0.45f : 0.43f) * w, amountRow}}, size + "amount");
                expectDrawnAt(coins[0], {{(landscape ? 0.57f : 0.62f) * w, amountRow}, 50, 55}, size + "coin");
                continue;
            }
            expectDrawnAt(amounts[0], {{0.2f * w, amountRow}}, size + "amount");
            expectDrawnAt(coins[0], {{(landscape ? 0.3f : 0.35f) * w, amountRow}, 50, 55}, size + "coin");
            expectDrawnAt(game.findText(moneyFormat::BytesToSize(2 * amount)), {{0.7f * w, amountRow}},
                          size + "doubled amount");
            expectDrawnAt(coins[1], {{(landscape ? 0.8f : 0.85f) * w, amountRow}, 50, 55}, size + "second coin");
            expectDrawnAt(game.find("btnDouble"), {{0.75f * w, buttonRow}, buttonWidth, 80}, size + "double button");
            // The icon's middle lies 37 inside the button's left edge: 405 - 121.5 + 37 = 320.5 at
            // a width of 540.
            expectDrawnAt(game.findPicture("video_icon.png"), {{0.75f * w - buttonWidth / 2 + 37, buttonRow}, 40, 40},
                          size + "video icon");
            // Beneath the button, where the screen goes on below it.
            if (landscape) continue;
            expectDrawnAt(game.findText(localize("DOUBLE")), {{0.75f * w, buttonRow}}, size + "double caption");
            // The hint begins 45 below the middle of the button, 5 under its lower edge. At 960 x
            // 540 the row is at 43.2, so the hint would begin at -1.8, off the screen; landscape
            // has therefore been left out above.
            expectDrawnAt(game.find("lblDoubleHint"), {.at = {0.75f * w, buttonRow - 45}, .anchor = kTopMiddle},
                          size + "hint");
        }
    }
}

TEST(HourlyGiftAmount, GrowsWithTheLevel) {
    // The levels sit at both ends of the bands, where the unit changes. Amounts are whole
    // multiples of it: level 1 gives 1 to 3 times 50, so 50 to 150, and level 10 gives 5 to 15
    // times 100, so 500 to 1500. The amount is drawn, so a case checks its bounds and not one
    // value.
    const struct {
        int level;
        int fewest;
        int most;
        int unit;
    } cases[] = {
        {1, 1, 3, 50},     {9, 9, 11, 50},    {10, 5, 15, 100},  {19, 14, 24, 100},
        {20, 10, 20, 150}, {49, 39, 49, 150}, {50, 40, 60, 200}, {120, 110, 130, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Harness game;
        bonusTimer.forceTimeIsUp();
        game.startOn("MainMenuScene", c.level);
        game.tap("btnGift");
        const int amount = keys::increasecoin.get();
        EXPECT_EQ(amount % c.unit, 0) << amount;
        EXPECT_GE(amount, c.fewest * c.unit);
        EXPECT_LE(amount, c.most * c.unit);
        EXPECT_EQ(keys::increasecoinextra.get(), amount);
    }
}

TEST(HourlyGiftStore, TheCountdownTicksEveryTenSecondsByTheTimeThatHasPassed) {
    Harness game;
    bonusTimer.start();
    // 542 seconds left at the start, and 541 once the first tick has counted its second: a minute ends within the next
    // ten seconds, but not within the next one.
    game.clock.advance(3058);
    // Any value but 3600 would do among those the table above tries: the time passed since the
    // timer's start then decides.
    store().setInt("time", 0);
    game.startAsRegular();
    EXPECT_EQ(game.textOf("lblGift"), " 10m");
    // A minute that has begun is shown in full, so 541 seconds read as ten minutes. After 10.5
    // seconds in all the next tick has come, fewer than 540 are left, and the caption falls to
    // nine.
    game.wait(9);
    EXPECT_EQ(game.textOf("lblGift"), " 10m");
    game.wait(1.5);
    EXPECT_EQ(game.textOf("lblGift"), " 9m");
}

TEST(HourlyGiftLanguages, FitTheLongerTextsOfSomeLanguages) {
    // German and Portuguese get a smaller hint, at an unchanged scale of the title and captions.
    // French keeps the hint at 17 and shrinks the title to 0.8 and both button captions to 0.9.
    const struct {
        const char* language;
        float hintSize;
        float titleScale;
        float captionScale;
    } cases[] = {{"en", 17, 1, 1}, {"de", 14, 1, 1}, {"pt", 15, 1, 1}, {"fr", 17, 0.8f, 0.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Harness game({.language = c.language});
        setVideos(game, Videos::ready);
        bonusTimer.forceTimeIsUp();
        game.startAsRegular();
        game.tap("btnGift");
        game.settle();
        EXPECT_EQ(game.find<Label>("lblDoubleHint")->fontSize(), c.hintSize);
        EXPECT_FLOAT_EQ(game.findText(localize("DAILY_BONUS"))->scale().x, c.titleScale);
        EXPECT_FLOAT_EQ(game.findText(localize("RV_COLLECT"))->scale().x, c.captionScale);
        EXPECT_FLOAT_EQ(game.findText(localize("DOUBLE"))->scale().x, c.captionScale);
    }
}

}  // namespace
}  // namespace spades::test

/*
 * Checks the list of rooms in two ways: what a tap on a tile does, and where the parts of the
 * screen stand. The behaviour tests start the screen with a chosen level and number of coins,
 * mostly right at a room's limits, and follow the tap into the store, the sounds, the events and
 * the next screen. The layout tests build a fresh harness for each language or frame size and work
 * out the expected places from the visible size, so a change to the layout's numbers has to be
 * repeated here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "services/core/settings.h"
#include "support/game/placement.h"
#include "support/game/videos.h"
#include "views/coins_short_box.h"

namespace spades::test {
namespace {

using namespace engine;

/// The fifth room, "tile4", needs level 5 and 100 coins.
struct Rooms : testing::Test, Harness {};

TEST_F(Rooms, ARoomIsEnteredAtExactlyItsLevelAndStake) {
    // Preset to 1, so that the 0 found after the tap must have been written by entering the room.
    keys::betScreen.set(1);
    startOn("GameRoomsScene", 5, 100);
    EXPECT_EQ(textOf("tile4/range"), "100 - 500");
    EXPECT_FALSE(shows("tile4/lockImage"));
    EXPECT_EQ(textOf("tile5/lockLabel"), "Level 7");

    tap("tile4");
    ASSERT_TRUE(waitFor("BetScene"));
    EXPECT_EQ(keys::selectedroom.get(), 4);
    EXPECT_EQ(keys::betScreen.get(), 0);
    // Entering a room takes no coins; the full 100 are still there.
    EXPECT_EQ(settings().coin.get(), 100);
    EXPECT_EQ(java.lastEvent("SELECTROOM_BUTTON_CLICK"), "GAMEROOMS_EVENT 5 100");
}

TEST_F(Rooms, ALockedRoomOnlyShakesItsLock) {
    // A million coins rule out the stake as the reason for the refusal, leaving the level, which
    // is one short of 5.
    startOn("GameRoomsScene", 4, 1e6f);
    const Node& lock = *find("tile4/lockImage");
    const Vec2 atRest = lock.scale();
    java.forgetCalls();

    // The second tap comes 0.1 seconds after the first, while the lock is still out of shape. The
    // shake must nevertheless end at the scale from before the first tap, not at one caught
    // halfway.
    for (int taps = 0; taps < 2; ++taps) {
        tap("tile4");
        wait(0.1);
        EXPECT_NE(lock.scale(), atRest);
    }
    wait(1);
    EXPECT_LT((lock.scale() - atRest).length(), 1e-4);
    EXPECT_EQ(sounds.back(), "sounds/error.mp3");
    // The record was emptied before the taps, so a refusal by level reports no event, unlike a
    // refusal for lack of coins.
    EXPECT_TRUE(java.events().empty());
    EXPECT_FALSE(shows(CoinsShortBox::kName));
}

TEST_F(Rooms, ALockStretchesWideAndThenTall) {
    startOn("GameRoomsScene", 4, 200);
    const Node& lock = *find("tile4/lockImage");
    const Vec2 atRest = lock.scale();
    std::vector<Vec2> shake;
    // Samples the scale after every frame as a ratio to the scale at rest, so that 1 means
    // undistorted on either axis.
    afterFrame = [&] { shake.push_back({lock.scale().x / atRest.x, lock.scale().y / atRest.y}); };
    tap("tile4");
    wait(0.7);
    // The hook refers to locals of this body, while the harness lives on until the fixture is
    // destroyed, so it has to be removed before the body ends.
    afterFrame = nullptr;

    // The flattest frame splits the samples: the widest is sought before it and the tallest from
    // it onwards. The lock thus goes to 1.25 wide, then to 0.92 by 0.72, then to 1.02 by 1.17, and
    // ends at exactly 1 by 1.
    const auto flattest = std::ranges::min_element(shake, {}, &Vec2::y);
    EXPECT_NEAR(std::ranges::max_element(shake.begin(), flattest, {}, &Vec2::x)->x, 1.25f, 0.02f);
    EXPECT_NEAR(flattest->x, 0.92f, 0.02f);
    EXPECT_NEAR(flattest->y, 0.72f, 0.02f);
    const auto tallest = std::ranges::max_element(flattest, shake.end(), {}, &Vec2::y);
    EXPECT_NEAR(tallest->x, 1.02f, 0.02f);
    EXPECT_NEAR(tallest->y, 1.17f, 0.02f);
    EXPECT_EQ(shake.back(), Vec2(1, 1));
}

TEST_F(Rooms, TooFewCoinsThenAVideoThenEntry) {
    setVideos(*this, Videos::ready);
    startOn("GameRoomsScene", 5, 99.9f);
    // Goes from the tile through the box for missing coins to the message with the offer, and
    // returns its text so that repeated offers can be compared.
    const auto askForCoins = [this] {
        tap("tile4");
        tap("btnWatch");
        return textOf("ShowMessageView/lblMessage");
    };

    const std::string offer = askForCoins();
    // Read after the first offer has been made; the text, the repeated offers and the final
    // payment are all held against this one amount.
    const int amount = keys::increasecoin.get();
    EXPECT_EQ(offer, "You will watch ad and earn " + moneyFormat::BytesToSize(amount) + " chips");
    // 99.9 coins are reported as 99, cut off and not rounded, so the event never claims the 100
    // that the room asks for.
    EXPECT_EQ(java.lastEvent("COIN_NOT_ENOUGH"), "GAMEROOMS_EVENT _ROOM_0005 99");
    EXPECT_FALSE(store().contains("selectedroom"));
    // Backing out and asking again must bring the same amount, so a player can't fish for a better
    // offer.
    for (int again = 0; again < 3; ++again) {
        pressBack();
        EXPECT_EQ(askForCoins(), offer);
    }
    EXPECT_EQ(eventCount("WATCHAD_EARN_BUTTON_CLICK_CANCEL"), 3);
    EXPECT_EQ(java.lastEvent("WATCHAD_EARN_BUTTON_CLICK_CANCEL"), "GAMEROOMS_EVENT WATCHAD_EARN_BUTTON_CLICK_CANCEL 5");
    EXPECT_EQ(videosShown(*this), 0);

    tap("ShowMessageView/btnOk");
    EXPECT_EQ(java.lastEvent("COIN_NOT_ENOUGH_WATCHAD"), "GAMEROOMS_EVENT 0 5");
    watchVideo(*this);
    tap("RewardCoinView/btnOk");
    EXPECT_FLOAT_EQ(settings().coin.get(), 99.9f + static_cast<float>(amount));
    tap("tile4");
    EXPECT_TRUE(waitFor("BetScene"));
}

TEST_F(Rooms, TheLastRoomCanBeReachedAfterATurn) {
    // Level 101 and 500,000 coins are exactly what the last room asks for. Indices start at 0, so
    // tile23 is the twenty-fourth room.
    startOn("GameRoomsScene", 101, 500'000);
    rotate();
    scrollTo("tile23");
    tap("tile23");
    ASSERT_TRUE(waitFor("BetScene"));
    EXPECT_EQ(keys::selectedroom.get(), 23);
}

TEST(RoomsLayout, TheCoinsShortBoxStandsBelowTheMiddleInTheCaptionSizeOfTheLanguage) {
    const struct {
        const char* language;
        float captionSize;
    } cases[] = {{"en", 30}, {"de", 25}, {"pt", 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Harness game({.language = c.language});
        setVideos(game, Videos::ready);
        game.startOn("GameRoomsScene", 5, 99);
        game.tap("tile4");
        const auto [w, h] = visibleSize();
        // On a screen 540 by 960 the box is 486 by 324 with its corner at 27, 308, which puts the
        // middle of the left button at x = 27 + 24.3 + 105 = 156.3.
        const Size box{0.9f * w, 0.6f * w};
        const Vec2 corner{(w - box.width) / 2, (h - box.height) / 2 - 10};

        EXPECT_EQ(game.find(CoinsShortBox::kName)->opacity(), 170);
        expectDrawnAt(game.find("btnOk"), {corner + Vec2{0.05f * box.width + 105, 30}, 210, 80, {0.5f, 0}}, "OK");
        expectDrawnAt(game.find("btnWatch"), {corner + Vec2{0.95f * box.width - 105, 30}, 210, 80, {0.5f, 0}},
                      "get chips");
        for (const char* caption : {"lblOk", "lblWatch"}) {
            EXPECT_EQ(game.find<Label>(caption)->fontSize(), c.captionSize) << caption;
        }
    }
}

TEST(RoomsLayout, TheArrowsGoAQuarterEitherWayAndOnlyTheVeryEndDimsThem) {
    Harness game({.frameSize = kLandscape});
    game.startOn("GameRoomsScene");
    auto& list = *game.find<ScrollView>("scrollView");
    // A tap moves the list by 25 per cent: 60 becomes 35 and 74.5 becomes 99.5. From 99.5 the end
    // stops it at 100, and there the right arrow fades to 75, while at 99.5 it is still at full
    // opacity.
    const struct {
        const char* arrow;
        float from, to;
        int right;
    } taps[] = {{"leftArrow", 60, 35, 255}, {"rightArrow", 74.5f, 99.5f, 255}, {"rightArrow", 99.5f, 100, 75}};
    for (const auto& t : taps) {
        list.jumpToPercent(t.from);
        game.tap(t.arrow);
        // Long enough for the scrolling to finish before the percentage is read.
        game.wait(0.7);
        EXPECT_NEAR(list.percent(), t.to, 0.01) << t.arrow << " from " << t.from;
        EXPECT_EQ(game.find("rightArrow")->opacity(), t.right) << t.arrow << " from " << t.from;
    }
}

TEST(RoomsLayout, SizesTheTilesAndTheListOfCommonScreens) {
    // Fixed numbers that check the formulas of the next test. At 540 by 960 the gap is (540 - 500)
    // / 3 = 13.33 and the twelve rows take 12 * (166 + 26.67) = 2312. At 720 by 960 the tile is
    // 250 + 120 / 2 = 310 wide.
    const struct {
        Size frame;
        Size tile;
        int contentLength;
    } cases[] = {
        {{540, 960}, {250, 166}, 2312},
        {{960, 540}, Size{250, 166} * (180 / 166.0f), 3413},
        {{720, 960}, {310, 205.84f}, 3270},
    };
    for (const auto& c : cases) {
        Harness game({.frameSize = c.frame});
        game.startOn("GameRoomsScene");
        const auto* list = game.find<ScrollView>("scrollView");
        const float length = c.frame.isLandscape() ? list->content().size().width : list->content().size().height;
        EXPECT_EQ(length, c.contentLength) << c.frame.width;
        const Size tile = Harness::screenBounds(*game.find("tile0")).size;
        EXPECT_NEAR(tile.width, c.tile.width, 0.05f) << c.frame.width;
        EXPECT_NEAR(tile.height, c.tile.height, 0.05f) << c.frame.width;
    }
}

TEST(RoomsLayout, PlacesTheListItsTilesAndTheBarAtEverySize) {
    for (const Size frameSize : kLayoutFrames) {
        Harness game({.frameSize = frameSize});
        game.startOn("GameRoomsScene");
        const auto [w, h] = visibleSize();
        const bool landscape = w > h;
        const std::string size = testing::PrintToString(w) + " x " + testing::PrintToString(h) + ": ";
        const auto expect = [&](const Node* node, const Spot& spot, const std::string& what) {
            expectDrawnAt(node, spot, size + what);
        };

        // A tile grows with the shorter side beyond 600 points, and in landscape by 180 / 166 besides.
        const float shorter = std::min(w, h);
        const float tileWidth = (250 + std::max(0.0f, shorter - 600) / 2) * (landscape ? 180 / 166.0f : 1);
        const Size tile{tileWidth, 0.664f * tileWidth};
        const auto* list = game.find<ScrollView>("scrollView");
        const Size content = list->content().size();
        if (landscape) {
            // Two rows of tiles share the list's height with three equal gaps. Between columns the
            // distance is twice that gap.
            const float gap = (h - 160 - 2 * tile.height) / 3;
            expect(list, {.at = {60, 110}, .width = w - 120, .height = h - 160, .anchor = kBottomLeft}, "list");
            EXPECT_EQ(content.width, std::floor(12 * (tile.width + 2 * gap))) << size;
            // The first two and the last two tiles pin both ends of the list. Here tiles run down
            // a column first: even ones on top, odd ones below.
            for (const int i : {0, 1, 22, 23}) {
                const int column = i / 2;
                const float x = static_cast<float>(column) * (tile.width + 2 * gap) + tile.width / 2;
                const float y = i % 2 == 0 ? h - gap - tile.height / 2 : h - 2 * gap - 1.5f * tile.height;
                EXPECT_NEAR(game.find("tile" + std::to_string(i))->position().x, x, 0.05f) << size << i;
                EXPECT_NEAR(game.find("tile" + std::to_string(i))->position().y, y, 0.05f) << size << i;
            }
        } else {
            const float gap = (w - 2 * tile.width) / 3;
            expect(list, {.at = {0, 110}, .width = w, .height = h - 180, .anchor = kBottomLeft}, "list");
            EXPECT_EQ(content.height, std::floor(12 * (tile.height + 2 * gap))) << size;
            // In portrait the order turns: even tiles stand on the left, odd ones on the right,
            // and i / 2 is the row, counted down from the top of the content because y grows
            // upwards.
            for (const int i : {0, 1, 22, 23}) {
                const int row = i / 2;
                const float x = i % 2 == 0 ? gap + tile.width / 2 : 2 * gap + 1.5f * tile.width;
                const float y =
                    content.height - 10 - tile.height / 2 - static_cast<float>(row) * (tile.height + 2 * gap);
                EXPECT_NEAR(game.find("tile" + std::to_string(i))->position().x, x, 0.05f) << size << i;
                EXPECT_NEAR(game.find("tile" + std::to_string(i))->position().y, y, 0.05f) << size << i;
            }
        }
        EXPECT_NEAR(Harness::screenBounds(*game.find("tile0")).size.width, tile.width, 0.05f) << size;
        EXPECT_NEAR(Harness::screenBounds(*game.find("tile0")).size.height, tile.height, 0.05f) << size;

        EXPECT_EQ(game.shows("rightArrow"), landscape) << size;
        EXPECT_EQ(game.shows("leftArrow"), landscape) << size;
        if (landscape) {
            expect(game.find("rightArrow"), {{w - 30, 110 + (h - 160) / 2}, 40, 196.8f}, "right arrow");
            expect(game.find("leftArrow"), {{30, 110 + (h - 160) / 2}, 40, 196.8f}, "left arrow");
        }
        expect(game.findText(localize("SELECT_TABLE")),
               {.at = {w / 2, h - (landscape ? 10 : 30)}, .anchor = kTopMiddle}, "title");
        EXPECT_EQ(dynamic_cast<Label&>(*game.findText(localize("SELECT_TABLE"))).fontSize(), 26) << size;
        expect(game.find("btnClose"), {{w - 37.5f, h - 37.5f}, 65, 65}, "close button");
        expectBottomBar(game, w, landscape, size);
    }
}

TEST(RoomsLayout, ALockedTileShowsItsLockAndLevelAboveTheStrip) {
    Harness game;
    game.startOn("GameRoomsScene", 1);
    const Node& tile = *game.find("tile5");
    const auto [w, h] = tile.size();
    // For a tile 166 high the lock's side is 0.6 * (124.5 + 10) = 80.7, its middle is at 41.5 + 5
    // + 40.35 = 86.85, and the level stands at 142.2.
    const float side = 0.6f * (0.75f * h + 10);
    const float lockY = 0.25f * h + 5 + side / 2;
    const Node& lock = *game.find("tile5/lockImage");
    EXPECT_NEAR(lock.position().x, w / 2, 0.01f);
    EXPECT_NEAR(lock.position().y, lockY, 0.01f);
    EXPECT_NEAR(lock.scaledSize().width, side, 0.01f);
    EXPECT_NEAR(lock.scaledSize().height, side, 0.01f);
    EXPECT_NEAR(game.find("tile5/lockLabel")->position().y, lockY + side / 2 + 15, 0.01f);
    EXPECT_EQ(game.textOf("tile5/range"), "100 - 800");
    EXPECT_EQ(game.textOf("tile23/range"), "500K - 2M");
}

}  // namespace
}  // namespace spades::test

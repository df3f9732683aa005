/*
 * Checks the market in two layers. The MarketTables tests work on the frame and card-face tables
 * alone: prices, levels, the stored text of owned items, and buying. The Shop tests open
 * MarketScene and go through its tiles, where a tap leads to a purchase dialog, a choice, an error
 * or the box for missing coins, and then read the result from the nodes, the store, the sounds and
 * the Java events. Both layers meet in the same settings and keys, so a Shop test can prepare
 * ownership through a key or buy straight from a table. Tiles and stored numbers count from 0, the
 * item numbers in events from 1.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/picture_cache.h"
#include "engine/scene/sprite.h"
#include "scenes/rewards/market_table.h"
#include "services/core/core_services.h"
#include "services/core/localization.h"
#include "support/game/screen_sizes.h"
#include "support/game/table_player.h"
#include "support/game/videos.h"
#include "views/coins_short_box.h"

namespace spades::test {
namespace {

using namespace engine;

// The tables need settings and keys but no scene. As a member, the services are built after the
// TestDevice base and destroyed before it.
struct MarketTables : testing::Test, TestDevice {
    CoreServices services;
};

TEST_F(MarketTables, FramesArePricedByTheirLevelAndFacesAsListed) {
    EXPECT_EQ(kFrameTable.item(1).price, 1'000);
    EXPECT_EQ(kFrameTable.item(16).price, 67'500'000);
    // Prices are floats, which at this size are 2,048 apart: 21,000,000,000 is stored as the
    // nearest one, 512 less. For frame 31 the steps are 16,384 wide, so 150,000,000,000 loses
    // 7,168. Widening to double makes the stored value visible.
    EXPECT_EQ(double{kFrameTable.item(27).price}, 20'999'999'488);
    EXPECT_EQ(double{kFrameTable.item(31).price}, 149'999'992'832);
    EXPECT_EQ(kCardFaceTable.item(1).price, 25'000'000);

    settings().playerXLevel.set(300);
    // The level needed is inclusive, so frame 31 opens at exactly 300. Frame 29 needs 350, more
    // than the two frames after it, which is why it alone is still locked.
    for (int frame = 0; frame < kFrameCount; ++frame) EXPECT_EQ(kFrameTable.isLocked(frame), frame == 29) << frame;
}

TEST_F(MarketTables, EveryItemNeedsTheLevelAndCostsThePriceOfItsRow) {
    // The frames' prices are their listed prices times ten times their level.
    const std::pair<float, double> frames[] = {
        {0, 0},
        {1, 1'000},
        {5, 10'000},
        {7, 21'000},
        {10, 50'000},
        {12, 96'000},
        {15, 150'000},
        {20, 400'000},
        {25, 750'000},
        {30, 1'500'000},
        {35, 3'500'000},
        {40, 8'000'000},
        {50, 15'000'000},
        {60, 24'000'000},
        {70, 35'000'000},
        {80, 48'000'000},
        {90, 67'500'000},
        {100, 200'000'000},
        {110, 330'000'000},
        {120, 480'000'000},
        {130, 650'000'000},
        {140, 1'120'000'000},
        {150, 1'500'000'000},
        {160, 3'200'000'000},
        {170, 6'800'000'000},
        {180, 10'800'000'000},
        {190, 15'200'000'000},
        {210, 21'000'000'000},
        {230, 46'000'000'000},
        {350, 105'000'000'000},
        {270, 108'000'000'000},
        {300, 150'000'000'000},
    };
    // Faces cost what is listed, with no factor for the level. For the frames above, row 3 comes
    // from a listed 300: 300 x 10 x 7 = 21,000.
    const std::pair<float, double> faces[] = {
        {0, 0}, {25, 25'000'000}, {75, 200'000'000}, {110, 900'000'000}, {140, 1'800'000'000}};
    using Rows = std::span<const std::pair<float, double>>;
    // Both arrays are viewed as spans, so that one loop can check tables of different lengths. The
    // row counts must match first, as the index runs over the table and reads the array.
    for (const auto& [table, rows] : {std::pair{&kFrameTable, Rows(frames)}, {&kCardFaceTable, Rows(faces)}}) {
        ASSERT_EQ(table->itemCount(), std::ssize(rows));
        for (int i = 0; i < table->itemCount(); ++i) {
            EXPECT_EQ(table->item(i).level, rows[i].first) << table->eventName << i;
            // The exact price is rounded to float just as the table's own is, so the largest
            // prices can be compared for equality.
            EXPECT_EQ(table->item(i).price, static_cast<float>(rows[i].second)) << table->eventName << i;
        }
    }
}

TEST_F(MarketTables, AStoredTextOfAnyLengthIsReadAsFarAsItGoesAndWrittenWhole) {
    // Each text is read as five marks, one for each face. Missing marks count as not owned, and so
    // does an x; marks past the fifth are dropped; the first face is owned whatever is stored. So
    // 1x10111 is read as 10101, and buying face 3 makes it 10111.
    const std::pair<const char*, const char*> cases[] = {
        {"", "10010"}, {"01", "11010"}, {"1x10111", "10111"}, {"10001", "10011"}};
    for (const auto& [stored, afterBuying] : cases) {
        keys::cardFPa.set(stored);
        EXPECT_TRUE(kCardFaceTable.isOwned(0)) << stored;
        EXPECT_FALSE(kCardFaceTable.isOwned(3)) << stored;

        // Exactly the price of face 3, so the purchase leaves 0 and the second one has to fail
        // without touching the balance or the text.
        settings().coin.set(900'000'000);
        EXPECT_TRUE(kCardFaceTable.buy(3));
        EXPECT_FALSE(kCardFaceTable.buy(2));
        EXPECT_EQ(settings().coin.get(), 0);
        EXPECT_EQ(keys::cardFPa.get(), afterBuying);
    }
}

/// The fourth frame, "tile3", needs level 7 and 21,000 coins.
struct Shop : testing::Test, Harness {
    // The market opens on the card faces, so the frames need a tap before their tiles can be
    // found.
    void startOnFrames(int level, float coins) {
        startOn("MarketScene", level, coins);
        tap("framesTab");
    }

    [[nodiscard]] std::string frameInThePlayerBar() const {
        return find<Sprite>("imgProfileBackground")->pictureName().name;
    }
};

TEST_F(Shop, AFrameIsBoughtAndThenChosen) {
    startOnFrames(7, 30'000);
    EXPECT_EQ(textOf("tile3/caption"), "21K");
    tap("tile3");
    EXPECT_TRUE(findText(localize("CHIP_WILL_BE_REMOVED_FRAME")));
    // 30,000 less 21,000 leaves the 9,000 shown as 9K.
    tap("ShowMessageView/btnOk");
    EXPECT_EQ(textOf("lblCoin"), "9K");
    // One mark for each of the 32 frames: frame 0 owned from the start, frame 3 just bought, and
    // 28 zeros after them.
    EXPECT_EQ(keys::framePa.get(), "1001" + std::string(28, '0'));
    EXPECT_EQ(java.lastEvent("BUY_FRAME"), "MARKETSCENE_EVENT _FRAME_0004 7");
    EXPECT_EQ(textOf("tile3/caption"), "USE");
    // Buying does not put the frame on; that takes the second tap further down.
    EXPECT_EQ(frameInThePlayerBar(), "frame_0.png");
    EXPECT_TRUE(shows("tile3/light"));
    // The light runs for about 4.3 seconds, four laps of 1.075, so it has gone by now.
    wait(4.5);
    EXPECT_FALSE(shows("tile3/light"));

    tap("tile3");
    EXPECT_EQ(java.lastEvent("SELECT_FRAME"), "MARKETSCENE_EVENT _FRAME_0004 7");
    EXPECT_EQ(textOf("tile3/caption"), "ACTIVE");
    EXPECT_EQ(textOf("tile0/caption"), "USE");
    EXPECT_EQ(store().getInt("frame"), 3);
    EXPECT_EQ(frameInThePlayerBar(), "frame_3.png");

    sounds.clear();
    // The frame in use has nothing left to buy or choose, and its tile does not even click.
    tap("tile3");
    EXPECT_TRUE(sounds.empty());
    // Both the choice and the payment have to come back from the store, not from memory.
    Harness::restart();
    EXPECT_EQ(frameInThePlayerBar(), "frame_3.png");
    EXPECT_EQ(settings().coin.get(), 9'000);
}

TEST_F(Shop, ABoughtFaceIsDealtAtTheTable) {
    // The exact level and price of face 1, which leaves a balance of 0.
    startOn("MarketScene", 25, 25'000'000);
    tap("tile1");
    EXPECT_TRUE(findText(localize("CHIP_WILL_BE_REMOVED_FACE")));
    tap("ShowMessageView/btnOk");
    EXPECT_EQ(keys::cardFPa.get(), "11000");
    tap("tile1");
    EXPECT_EQ(store().getInt("face"), 1);
    EXPECT_EQ(java.lastEvent("SELECT_CARDFACE"), "MARKETSCENE_EVENT _CARDFACE_0002 25");
    EXPECT_EQ(settings().coin.get(), 0);

    open("GameSceneTavrin");
    // Played up to the bid so that cards are on the table to look at. The chosen face has to bring
    // its own sheet, and the sheet of the default face must not be loaded beside it.
    ASSERT_TRUE(TablePlayer(*this).playUntil(TablePlayer::Prompt::bid));
    EXPECT_NE(findPicture("Front_card_default_1234.png"), nullptr);
    EXPECT_EQ(findPicture("front_card_default.png"), nullptr);
    EXPECT_TRUE(pictures().isSheetLoaded("cards_2.plist"));
    EXPECT_FALSE(pictures().isSheetLoaded("cards_1.plist"));
}

TEST_F(Shop, CancellingAndBeingRefusedChangeNothing) {
    startOnFrames(7, 20'999);
    // Taken once the market is open, so that whatever opening it wrote does not count as a change.
    const auto before = store().contents();

    // Frame 2 needs level 5 and costs 10,000, so both are met and the cancelled dialog alone
    // prevents the purchase.
    tap("tile2");
    tap("ShowMessageView/btnCancelNo");
    // Frame 4 needs level 10: the tap gives the error sound and opens neither the dialog nor the
    // box for missing coins.
    tap("tile4");
    EXPECT_EQ(sounds.back(), "sounds/error.mp3");
    EXPECT_FALSE(shows("ShowMessageView") || shows(CoinsShortBox::kName));
    // The level of 7 is met but one coin is missing, so this tile gets as far as the check of the
    // price.
    tap("tile3");
    EXPECT_EQ(java.lastEvent("COIN_NOT_ENOUGH"), "MARKETSCENE_EVENT _ROOM_0004 7");
    tap("btnOk");

    EXPECT_EQ(store().contents(), before);
}

TEST_F(Shop, AKillLeavesEitherTheCoinsOrTheItem) {
    startOnFrames(7, 30'000);
    ASSERT_TRUE(kFrameTable.buy(3));
    kill();
    start();
    // Whether the purchase reached the store before the kill is left open. What must not happen is
    // a mix: 9,000 coins without the frame, or the frame with 30,000 still there.
    EXPECT_EQ(settings().coin.get(), kFrameTable.isOwned(3) ? 9'000 : 30'000);

    open("MarketScene");
    tap("framesTab");
    // Read anew, because the first half may have ended with 9,000 or 30,000 coins; both cover the
    // 1,000 for frame 1.
    const float before = settings().coin.get();
    tap("tile1");
    tap("ShowMessageView/btnOk");
    // A purchase confirmed in the dialog has to survive a kill that comes straight after the tap,
    // with the item owned and the price paid.
    kill();
    start();
    EXPECT_TRUE(kFrameTable.isOwned(1));
    EXPECT_EQ(settings().coin.get(), before - 1'000);
}

TEST_F(Shop, ATurnDuringTheCelebrationLeavesTheTileLikeItsNeighbours) {
    startOnFrames(7, 30'000);
    tap("tile3");
    tap("ShowMessageView/btnOk");
    // The turn comes while the tile is still bouncing. If it were laid out again from its scale of
    // that moment, it would stay larger or smaller than tile2.
    rotate();
    wait(2);
    EXPECT_EQ(find("tile3")->scale(), find("tile2")->scale());
}

TEST_F(Shop, ItOpensOnTheFacesWhichNeedNoArrows) {
    startOn("MarketScene");
    rotate();
    EXPECT_EQ(textOf("tile4/lockLabel"), "Level 140");
    // There are five faces, tile0 to tile4, so no sixth tile may exist.
    EXPECT_EQ(find("tile5"), nullptr);
    EXPECT_EQ(find("leftArrow")->opacity(), 255);
    EXPECT_EQ(find("rightArrow")->opacity(), 255);
}

TEST_F(Shop, TheTabsHangSideBySideFromTheTopEdge) {
    // Offsets are measured from the middle of the top edge. The tabs are 190 wide around -100 and
    // 100, so they cover -195 to -5 and 5 to 195 and leave a gap of 10. A row without a size has
    // just its place and anchor checked.
    startOn("MarketScene");
    const struct {
        const char* what;
        Node* (*find)(const Shop&);
        Vec2 fromTopMiddle;
        Vec2 anchor;
        Size size = {};
    } rows[] = {
        // clang-format off
        {"card-face tab",     [](auto& s) { return s.find("cardFacesTab"); },             {-100, 0},   anchor::kTop,  {190, 80}},
        {"card-face symbol",  [](auto& s) { return s.findPicture("card_symbol.png"); },   {-175, -40}, anchor::kLeft, {32, 32}},
        {"card-face caption", [](auto& s) { return s.findText(localize("CARD_FACES")); }, {-128, -40}, anchor::kLeft},
        {"frames tab",        [](auto& s) { return s.find("framesTab"); },                {100, 0},    anchor::kTop,  {190, 80}},
        {"frames symbol",     [](auto& s) { return s.findPicture("frame_symbol.png"); },  {30, -40},   anchor::kLeft, {24, 24}},
        {"frames caption",    [](auto& s) { return s.findText(localize("FRAMES")); },     {64, -40},   anchor::kLeft},
        // clang-format on
    };
    for (const auto& [frame, screen] : kFramesAndScreens) {
        resize(frame);
        SCOPED_TRACE(sizeText(screen));
        for (const auto& row : rows) {
            const Node* node = row.find(*this);
            ASSERT_TRUE(node) << row.what;
            EXPECT_EQ(node->position(), Vec2(screen.width / 2, screen.height) + row.fromTopMiddle) << row.what;
            EXPECT_EQ(node->anchor(), row.anchor) << row.what;
            if (row.size.width > 0) {
                EXPECT_EQ(node->scaledSize(), row.size) << row.what;
            }
        }
    }
    // The tab shown wears the first picture.
    for (const bool frames : {false, true}) {
        // The first pass taps nothing, since the faces are already on show.
        if (frames) tap("framesTab");
        EXPECT_EQ(find<Sprite>("cardFacesTab")->pictureName().name,
                  frames ? "market_button_2.png" : "market_button_1.png");
        EXPECT_EQ(find<Sprite>("framesTab")->pictureName().name,
                  frames ? "market_button_1.png" : "market_button_2.png");
    }
}

// At level 7 frame 0 is chosen, frame 1 on sale, frame 2 owned and frame 4 locked. A tile is w x h.
TEST_F(Shop, ATileShowsItsItemAboveABarAndItsCaptionOnTheBar) {
    // Marks frames 0 and 2 as owned before the market opens and reads them.
    keys::framePa.set("101" + std::string(29, '0'));
    startOnFrames(7, 200);
    // Tiles are built 150 x 195 while the shorter side is at most 600, and grow with it beyond.
    for (const auto& [frame, tileSize] : {std::pair{kPortrait, Size{150, 195}}, {{720, 960}, {210, 273}}}) {
        resize(frame);
        // Needed in each pass, as the one before ended on the card faces.
        tap("framesTab");
        SCOPED_TRACE(sizeText(frame));
        ASSERT_EQ(find("tile0")->size(), tileSize);
        const auto [w, h] = tileSize;

        for (int i = 0; i < 5; ++i) {
            const auto* bar = find<Sprite>(fmt::format("tile{}/imgBottom", i));
            EXPECT_EQ(bar->pictureName().name, i == 0 ? "market_button_selected.png" : "market_button.png");
            // On a tile of 150 x 195 the bar starts at 3.5, 5.5 and measures 141.5 x 45.25.
            EXPECT_EQ(bar->position(), Vec2(3.5f, 5.5f)) << i;
            EXPECT_EQ(bar->anchor(), anchor::kBottomLeft) << i;
            EXPECT_NEAR(bar->scaledSize().width, w - 8.5f, 0.01) << i;
            EXPECT_NEAR(bar->scaledSize().height, 0.25f * h - 3.5f, 0.01) << i;
        }
        // For the smaller tile this is 75, 28.375.
        const Vec2 captionMiddle{w / 2, 0.125f * h + 4};
        for (const auto& [i, key] : {std::pair{0, "ACTIVE"}, {2, "USE_IT"}}) {
            const std::string tile = fmt::format("tile{}", i);
            EXPECT_EQ(textOf(tile + "/caption"), localize(key));
            EXPECT_EQ(find(tile + "/caption")->position(), captionMiddle) << i;
            // An item already owned shows no coin, as its caption is a word and not a price.
            EXPECT_TRUE(childrenWithPicture(*find(tile), "gold_shadow.png").empty()) << i;
        }
        const Node& onSale = *find("tile1");
        const Node* price = onSale.child("caption");
        // The price gives way to the left by 8.5, half the width of the coin. The coin's left edge
        // follows the length of the text: a price 40 wide puts it 20 to the right of the caption's
        // middle.
        EXPECT_EQ(price->position(), captionMiddle - Vec2(8.5f, 0));
        const std::vector<Node*> coin = childrenWithPicture(onSale, "gold_shadow.png");
        ASSERT_EQ(coin.size(), 1u);
        EXPECT_EQ(coin[0]->position(), captionMiddle + Vec2(price->size().width / 2, 0));
        EXPECT_EQ(coin[0]->anchor(), anchor::kLeft);
        EXPECT_EQ(coin[0]->scaledSize(), Size(17, 17));

        // The bar takes the lowest quarter of the tile, so 0.625 of the height is the middle of
        // the rest.
        const Vec2 pictureMiddle{w / 2, 0.625f * h};
        const Node* backing = childrenWithPicture(onSale, "frame_bg.png").at(0);
        EXPECT_EQ(backing->position(), pictureMiddle);
        // The backing is 5 narrower than the frame picture, 107.5 against 112.5 on the smaller
        // tile, so that it ends beneath the frame's edge.
        EXPECT_NEAR(backing->scaledSize().width, 0.75f * w - 5, 0.01);
        const Node* picture = childrenWithPicture(onSale, "frame_1.png").at(0);
        EXPECT_EQ(picture->position(), pictureMiddle);
        EXPECT_NEAR(picture->scaledSize().width, 0.75f * w, 0.01);

        const Node& locked = *find("tile4");
        const Node* lock = childrenWithPicture(locked, "locked.png").at(0);
        EXPECT_EQ(lock->position(), Vec2(3.5f, 3.5f));
        EXPECT_EQ(lock->anchor(), anchor::kBottomLeft);
        // The cover leaves 3.5 free at the left, bottom and top and 3 at the right, so 143.5 x 188
        // on the smaller tile.
        EXPECT_NEAR(lock->scaledSize().width, w - 6.5f, 0.01);
        EXPECT_NEAR(lock->scaledSize().height, h - 7, 0.01);
        const Node* level = locked.child("lockLabel");
        EXPECT_EQ(level->position(), Vec2(w / 2, 15));
        EXPECT_EQ(level->anchor(), anchor::kBottom);
        EXPECT_EQ(level->size().width, w);
        // A locked tile names its level in place of a price, so code that reads a caption has to
        // expect none here.
        EXPECT_EQ(locked.child("caption"), nullptr);

        tap("cardFacesTab");
        const Node* face = childrenWithPicture(*find("tile0"), "v1.png").at(0);
        EXPECT_EQ(face->position(), pictureMiddle);
        EXPECT_NEAR(face->scaledSize().width, 0.75f * w - 5, 0.01);
    }
}

// A lap takes the light along the bar's top, down its right end, back along its bottom and up its left end.
TEST_F(Shop, ThePurchaseLightRunsFourLapsRoundTheBarWhileTheTileBouncesTwice) {
    startOnFrames(7, 30'000);
    tap("tile3");
    const Node& tile = *find("tile3");
    // Bar and scale are read before the purchase, while the tile is at rest, to serve as the
    // measure for everything that follows.
    const Rect bar = tile.child("imgBottom")->bounds();
    const Vec2 scale = tile.scale();
    constexpr double kAlong = 0.36333334;
    constexpr double kAcross = 0.17416666;
    constexpr double kLap = 2 * (kAlong + kAcross);
    // Gives the place of the light t seconds after the purchase. Time is first reduced to the
    // current lap of 1.075 seconds: 1.2 becomes 0.125, about a third of the way along the top. The
    // way back runs left and the right end runs down, hence the negative lengths.
    const auto onTheLap = [&](double t) {
        const double e = std::fmod(t, kLap);
        const auto part = [](double from, double length, double share) { return from + length * share; };
        if (e < kAlong) return Vec2(part(bar.left(), bar.size.width, e / kAlong), bar.top());
        if (e < kAlong + kAcross) return Vec2(bar.right(), part(bar.top(), -bar.size.height, (e - kAlong) / kAcross));
        if (e < 2 * kAlong + kAcross)
            return Vec2(part(bar.right(), -bar.size.width, (e - kAlong - kAcross) / kAlong), bar.bottom());
        return Vec2(bar.left(), part(bar.bottom(), bar.size.height, (e - 2 * kAlong - kAcross) / kAcross));
    };

    // Taken before the tap, because the tap itself may use up time. The loop therefore works out t
    // from the clock and does not count from zero.
    const double bought = clock.monotonic();
    tap("ShowMessageView/btnOk");
    const Node* light = find("tile3/light");
    ASSERT_TRUE(light);
    EXPECT_NEAR(light->scaledSize().width, 100, 0.01);
    float firstBounce = 0;
    float secondBounce = 0;
    // Stops 0.05 seconds short of the end, where the light may already be gone in a frame that
    // still falls within the last lap.
    for (double t = clock.monotonic() - bought; t < 4 * kLap - 0.05; t = clock.monotonic() - bought) {
        ASSERT_TRUE(shows("tile3/light")) << t;
        const Vec2 expected = onTheLap(t);
        EXPECT_NEAR(light->position().x, expected.x, 15) << t;
        EXPECT_NEAR(light->position().y, expected.y, 15) << t;
        // Each window holds the peak of one bounce. A single maximum over the whole run could not
        // tell two bounces from one.
        if (t > 0.3 && t < 0.9) firstBounce = std::max(firstBounce, tile.scale().x);
        if (t > 0.9 && t < 1.5) secondBounce = std::max(secondBounce, tile.scale().x);
        step();
    }
    wait(0.1);
    EXPECT_FALSE(shows("tile3/light"));
    // The peak is 1.25 times the scale at rest. The tolerance is there because the scale is
    // sampled frame by frame and may miss the exact top.
    EXPECT_NEAR(firstBounce, scale.x / 0.8f, 0.05 * scale.x);
    EXPECT_NEAR(secondBounce, scale.x / 0.8f, 0.05 * scale.x);
    EXPECT_EQ(tile.scale(), scale);
}

// 26 to 34 hundred at level 30, where a level-up would bring 6,000 to 9,000.
TEST_F(Shop, AVideoForCoinsIsWorthTheVideoAwardOfTheLevel) {
    setVideos(*this, Videos::ready);
    startOn("MarketScene", 30, 200);
    // The award varies from video to video, so several rounds are taken to try the range.
    for (int i = 0; i < 5; ++i) {
        // Face 1 needs level 25, which level 30 meets, so the tap fails for want of coins and the
        // way to the video opens.
        tap("tile1");
        tap("btnWatch");
        // The default of -1 lies outside the range, so a value that was not stored fails. The same
        // default below tells a stored 0 from a missing one.
        const int award = store().getInt("increasecoin", -1);
        EXPECT_GE(award, 2'600);
        EXPECT_LE(award, 3'400);
        EXPECT_EQ(award % 100, 0);
        EXPECT_EQ(store().getInt("increasecoinextra", -1), 0);
        watchVideo(*this);
        if (shows("RewardCoinView")) tap("RewardCoinView/btnOk");
        // Takes the award off again, so that each round starts from the same 200 coins.
        settings().coin.set(200);
    }
}

TEST_F(Shop, TheBottomPanelGrowsToItsHeightUnderTheButtons) {
    // Level 25 unlocks face 1, whose caption is read at the end; a locked tile would have none.
    startOn("MarketScene", 25);
    for (const Size frame : {kPortrait, kLandscape}) {
        resize(frame);
        ASSERT_TRUE(findPicture("button_panel.png"));
        // The panel reaches 20 past the screen at the left, right and bottom, so 120 of its 140
        // are seen, in both orientations.
        const Rect panel = screenBounds(*findPicture("button_panel.png"));
        EXPECT_NEAR(panel.left(), -20, 0.01) << sizeText(frame);
        EXPECT_NEAR(panel.bottom(), -20, 0.01) << sizeText(frame);
        EXPECT_NEAR(panel.size.width, frame.width + 40, 0.01) << sizeText(frame);
        EXPECT_NEAR(panel.size.height, 140, 0.01) << sizeText(frame);
    }
    ASSERT_TRUE(find("tile1/caption"));
    EXPECT_EQ(find("tile1/caption")->color(), Color(30, 73, 4));
}

// The tile of frame 4 needs level 10; frame 3 costs 21,000.
TEST_F(Shop, TabsAndTilesClickAndALockedTileBouncesItsLevel) {
    startOnFrames(7, 30'000);
    const std::vector<std::string> click{"sounds/click.mp3"};
    // The last tap is on the tab already shown, which has to click all the same.
    for (const char* tab : {"cardFacesTab", "framesTab", "framesTab"}) {
        sounds.clear();
        tap(tab);
        EXPECT_EQ(sounds, click) << tab;
    }
    sounds.clear();
    tap("tile3");
    EXPECT_EQ(sounds, click);
    // The dialog has to be closed before the next tile can be tapped.
    tap("ShowMessageView/btnCancelNo");

    sounds.clear();
    tap("tile4");
    // The error sound replaces the click; the list would hold two entries if both were played.
    EXPECT_EQ(sounds, std::vector<std::string>{"sounds/error.mp3"});
    const Node* level = find("tile4/lockLabel");
    // Both start beyond the values expected, 0 below the widest and 2 above the flattest, so the
    // checks fail if the label does not move. It gets wider while it gets flatter, to about 1.25
    // by 0.72.
    float widest = 0;
    float flattest = 2;
    for (int frame = 0; frame < 20; ++frame) {
        widest = std::max(widest, level->scale().x);
        flattest = std::min(flattest, level->scale().y);
        step();
    }
    EXPECT_NEAR(widest, 1.25, 0.02);
    EXPECT_NEAR(flattest, 0.72, 0.02);
    // The bounce has to end at exactly the normal scale, or repeated taps would leave the label
    // distorted.
    wait(0.5);
    EXPECT_EQ(level->scale(), Vec2(1, 1));
}

}  // namespace
}  // namespace spades::test

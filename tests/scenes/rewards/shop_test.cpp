#include <gtest/gtest.h>

#include "engine/render/picture_cache.h"
#include "engine/scene/sprite.h"
#include "scenes/rewards/market_table.h"
#include "services/core/core_services.h"
#include "support/game/table_player.h"
#include "views/coins_short_box.h"

namespace spades::test {
namespace {

using namespace engine;

struct MarketTables : testing::Test, TestDevice {
    CoreServices services;
};

TEST_F(MarketTables, FramesArePricedByTheirLevelAndFacesAsListed) {
    EXPECT_EQ(kFrameTable.item(1).price, 1'000);
    EXPECT_EQ(kFrameTable.item(16).price, 67'500'000);
    EXPECT_EQ(double{kFrameTable.item(27).price}, 20'999'999'488);
    EXPECT_EQ(double{kFrameTable.item(31).price}, 149'999'992'832);
    EXPECT_EQ(kCardFaceTable.item(1).price, 25'000'000);

    settings().playerXLevel.set(300);
    for (int frame = 0; frame < kFrameCount; ++frame) EXPECT_EQ(kFrameTable.isLocked(frame), frame == 29) << frame;
}

TEST_F(MarketTables, AStoredTextOfAnyLengthIsReadAsFarAsItGoesAndWrittenWhole) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "10010"}, {"01", "11010"}, {"1x10111", "10111"}, {"10001", "10011"}};
    for (const auto& [stored, afterBuying] : cases) {
        keys::cardFPa.set(stored);
        EXPECT_TRUE(kCardFaceTable.isOwned(0)) << stored;
        EXPECT_FALSE(kCardFaceTable.isOwned(3)) << stored;

        settings().coin.set(900'000'000);
        EXPECT_TRUE(kCardFaceTable.buy(3));
        EXPECT_FALSE(kCardFaceTable.buy(2));
        EXPECT_EQ(settings().coin.get(), 0);
        EXPECT_EQ(keys::cardFPa.get(), afterBuying);
    }
}

/// The fourth frame, "tile3", needs level 7 and 21,000 coins.
struct Shop : testing::Test, Harness {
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
    tap("ShowMessageView/btnOk");
    EXPECT_EQ(textOf("lblCoin"), "9K");
    EXPECT_EQ(keys::framePa.get(), "1001" + std::string(28, '0'));
    EXPECT_EQ(java.lastEvent("BUY_FRAME"), "MARKETSCENE_EVENT _FRAME_0004 7");
    EXPECT_EQ(textOf("tile3/caption"), "USE");
    EXPECT_EQ(frameInThePlayerBar(), "frame_0.png");
    EXPECT_TRUE(shows("tile3/light"));
    wait(4.5);
    EXPECT_FALSE(shows("tile3/light"));

    tap("tile3");
    EXPECT_EQ(java.lastEvent("SELECT_FRAME"), "MARKETSCENE_EVENT _FRAME_0004 7");
    EXPECT_EQ(textOf("tile3/caption"), "ACTIVE");
    EXPECT_EQ(textOf("tile0/caption"), "USE");
    EXPECT_EQ(frameInThePlayerBar(), "frame_3.png");

    sounds.clear();
    tap("tile3");
    EXPECT_TRUE(sounds.empty());
    Harness::restart();
    EXPECT_EQ(frameInThePlayerBar(), "frame_3.png");
    EXPECT_EQ(settings().coin.get(), 9'000);
}

TEST_F(Shop, ABoughtFaceIsDealtAtTheTable) {
    startOn("MarketScene", 25, 25'000'000);
    tap("tile1");
    tap("ShowMessageView/btnOk");
    tap("tile1");
    EXPECT_EQ(java.lastEvent("SELECT_CARDFACE"), "MARKETSCENE_EVENT _CARDFACE_0002 25");
    EXPECT_EQ(settings().coin.get(), 0);

    open("GameSceneTavrin");
    ASSERT_TRUE(TablePlayer(*this).playUntil(TablePlayer::Prompt::bid));
    EXPECT_NE(findPicture("Front_card_default_1234.png"), nullptr);
    EXPECT_EQ(findPicture("front_card_default.png"), nullptr);
    EXPECT_TRUE(pictures().isSheetLoaded("cards_2.plist"));
    EXPECT_FALSE(pictures().isSheetLoaded("cards_1.plist"));
}

TEST_F(Shop, CancellingAndBeingRefusedChangeNothing) {
    startOnFrames(7, 20'999);
    const auto before = store().contents();

    tap("tile2");
    tap("ShowMessageView/btnCancelNo");
    tap("tile4");
    EXPECT_EQ(sounds.back(), "sounds/error.mp3");
    EXPECT_FALSE(shows("ShowMessageView") || shows(CoinsShortBox::kName));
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
    EXPECT_EQ(settings().coin.get(), kFrameTable.isOwned(3) ? 9'000 : 30'000);

    open("MarketScene");
    tap("framesTab");
    const float before = settings().coin.get();
    tap("tile1");
    tap("ShowMessageView/btnOk");
    kill();
    start();
    EXPECT_TRUE(kFrameTable.isOwned(1));
    EXPECT_EQ(settings().coin.get(), before - 1'000);
}

TEST_F(Shop, ATurnDuringTheCelebrationLeavesTheTileLikeItsNeighbours) {
    startOnFrames(7, 30'000);
    tap("tile3");
    tap("ShowMessageView/btnOk");
    rotate();
    wait(2);
    EXPECT_EQ(find("tile3")->scale(), find("tile2")->scale());
}

TEST_F(Shop, ItOpensOnTheFacesWhichNeedNoArrows) {
    startOn("MarketScene");
    rotate();
    EXPECT_EQ(textOf("tile4/lockLabel"), "Level 140");
    EXPECT_EQ(find("tile5"), nullptr);
    EXPECT_EQ(find("leftArrow")->opacity(), 255);
    EXPECT_EQ(find("rightArrow")->opacity(), 255);
}

}  // namespace
}  // namespace spades::test

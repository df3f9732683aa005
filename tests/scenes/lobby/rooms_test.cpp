#include <gtest/gtest.h>

#include "services/core/money_format.h"
#include "services/core/settings.h"
#include "support/game/videos.h"
#include "views/coins_short_box.h"

namespace spades::test {
namespace {

using namespace engine;

/// The fifth room, "tile4", needs level 5 and 100 coins.
struct Rooms : testing::Test, Harness {};

TEST_F(Rooms, ARoomIsEnteredAtExactlyItsLevelAndStake) {
    keys::betScreen.set(1);
    startOn("GameRoomsScene", 5, 100);
    EXPECT_EQ(textOf("tile4/range"), "100 - 500");
    EXPECT_FALSE(shows("tile4/lockImage"));
    EXPECT_EQ(textOf("tile5/lockLabel"), "Level 7");

    tap("tile4");
    ASSERT_TRUE(waitFor("BetScene"));
    EXPECT_EQ(keys::selectedroom.get(), 4);
    EXPECT_EQ(keys::betScreen.get(), 0);
    EXPECT_EQ(settings().coin.get(), 100);
    EXPECT_EQ(java.lastEvent("SELECTROOM_BUTTON_CLICK"), "GAMEROOMS_EVENT 5 100");
}

TEST_F(Rooms, ALockedRoomOnlyShakesItsLock) {
    startOn("GameRoomsScene", 4, 1e6f);
    const Node& lock = *find("tile4/lockImage");
    const Vec2 atRest = lock.scale();
    java.forgetCalls();

    for (int taps = 0; taps < 2; ++taps) {
        tap("tile4");
        wait(0.1);
        EXPECT_NE(lock.scale(), atRest);
    }
    wait(1);
    EXPECT_LT((lock.scale() - atRest).length(), 1e-4);
    EXPECT_EQ(sounds.back(), "sounds/error.mp3");
    EXPECT_TRUE(java.events().empty());
    EXPECT_FALSE(shows(CoinsShortBox::kName));
}

TEST_F(Rooms, TooFewCoinsThenAVideoThenEntry) {
    setVideos(*this, Videos::ready);
    startOn("GameRoomsScene", 5, 99.9f);
    const auto askForCoins = [this] {
        tap("tile4");
        tap("btnWatch");
        return textOf("ShowMessageView/lblMessage");
    };

    const std::string offer = askForCoins();
    const int amount = keys::increasecoin.get();
    EXPECT_EQ(offer, "You will watch ad and earn " + moneyFormat::BytesToSize(amount) + " chips");
    EXPECT_EQ(java.lastEvent("COIN_NOT_ENOUGH"), "GAMEROOMS_EVENT _ROOM_0005 99");
    EXPECT_FALSE(store().contains("selectedroom"));
    for (int again = 0; again < 3; ++again) {
        pressBack();
        EXPECT_EQ(askForCoins(), offer);
    }
    EXPECT_EQ(eventCount("WATCHAD_EARN_BUTTON_CLICK_CANCEL"), 3);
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
    startOn("GameRoomsScene", 101, 500'000);
    rotate();
    scrollTo("tile23");
    tap("tile23");
    ASSERT_TRUE(waitFor("BetScene"));
    EXPECT_EQ(keys::selectedroom.get(), 23);
}

}  // namespace
}  // namespace spades::test

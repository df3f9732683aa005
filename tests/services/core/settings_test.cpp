#include <gtest/gtest.h>

#include <cmath>

#include "services/core/core_services.h"
#include "support/core/test_device.h"

namespace spades {
namespace {

using engine::store;

class SettingsTest : public testing::Test {
protected:
    test::TestDevice device;
    CoreServices services;
};

TEST_F(SettingsTest, StoredValuesThatTheGameCannotUseAreCorrectedInTheCacheOnly) {
    struct Case {
        const char* key;
        int (*read)();
        int whenAbsent;
        std::vector<std::pair<int, int>> storedAndRead;
    };
    // clang-format off
    const Case cases[] = {
        {"losing_score", [] { return settings().settingLosingScore(); },        150, {{100, 150}, {350, 350}}},
        {"game_speed",   [] { return settings().settingGameSpeed(); },          6,   {{2, 3}, {7, 7}}},
        {"throw",        [] { return int(settings().settingCardThrowMode()); }, 1,   {{0, 1}, {2, 2}}},
        {"nilbid",       [] { return int(settings().nilbid.get()); },           1,   {{2, 0}, {1, 1}, {0, 0}}},
        {"profile",      [] { return settings().profile.get(); },               2,   {{-1, 2}, {32, 32}, {33, 2}}},
        {"trumps",       [] { return int(settings().settingTrumps()); },        0,   {{-1, 0}, {5, 5}, {6, 0}}},
        {"frame",        [] { return settings().frame.get(); },                 0,   {{-1, 0}, {31, 31}, {32, 0}}},
        {"bid",          [] { return settings().bid.get(); },                   500, {{-5, 0}, {10, 10}, {2'000'000'000, 500'000'000}}},
        {"overtrick",    [] { return settings().overtrick.get(); },             1,   {{-1, -1}, {-2'000'000'000, -10'000}}},
        {"face",         [] { return settings().face.get(); },                  0,   {{-1, 0}, {4, 4}, {5, 0}}},
        {"selectedroom", [] { return keys::selectedroom.get(); },               1,   {{-1, 0}, {23, 23}, {24, 0}}},
        {"animationInterval", [] { return int(Settings::storedFrameRate()); },  30,  {{0, 30}, {60, 60}, {61, 30}}},
    };
    // clang-format on
    for (const Case& each : cases) {
        EXPECT_EQ(each.read(), each.whenAbsent) << each.key;
        for (const auto& [stored, read] : each.storedAndRead) {
            store().setInt(each.key, stored);
            CoreServices::createSettings();
            EXPECT_EQ(each.read(), read) << each.key << " = " << stored;
            EXPECT_EQ(store().getInt(each.key), stored) << each.key;
        }
    }
}

TEST_F(SettingsTest, NumbersThatAreNotFiniteReadAsTheirDefaults) {
    for (const float broken : {NAN, INFINITY, -INFINITY}) {
        store().setFloat("coin", broken);
        store().setFloat("animationInterval", broken);
        CoreServices::createSettings();
        EXPECT_EQ(settings().coin.get(), 200);
        EXPECT_EQ(settings().animationInterval.get(), 30);
    }
}

TEST_F(SettingsTest, ASetReachesTheStoreOnlyWhenItIsTheFirstTouchOrAChange) {
    settings().bid.set(500);
    EXPECT_TRUE(store().contains("bid"));

    store().setInt("losing_score", 100);
    EXPECT_EQ(settings().settingLosingScore(), 150);
    settings().losing_score.set(150);
    EXPECT_EQ(store().getInt("losing_score"), 100);
    settings().losing_score.set(200);
    EXPECT_EQ(store().getInt("losing_score"), 200);

    store().setInt("losing_score", 500);
    EXPECT_EQ(settings().settingLosingScore(), 200) << "the cache is never reloaded";
}

TEST_F(SettingsTest, ShowingTheAvatarMendsTheStore) {
    store().setInt("profile", 40);
    EXPECT_EQ(settings().settingAvatar(), 2);
    EXPECT_EQ(store().getInt("profile"), 2);
}

TEST_F(SettingsTest, TheNameIsYouUntilOneIsStoredEvenAnEmptyOne) {
    EXPECT_EQ(settings().settingProfilePlayerName(), "You");
    settings().name.set("");
    CoreServices::createSettings();
    EXPECT_EQ(settings().settingProfilePlayerName(), "");
}

TEST_F(SettingsTest, StatisticsAreStoredByKindBracketAndMode) {
    EXPECT_EQ(settings().statistic(Statistic::losts, bracketOf(25), false).key(), "playerYNumberOfLostsBEGINNER");
    EXPECT_EQ(settings().statistic(Statistic::nilsWin, bracketOf(26), true).key(),
              "playerYNumberOfNilsWinINTERMEDIATEB");
    EXPECT_EQ(settings().statistic(Statistic::games, bracketOf(75), false).key(), "playerYNumberOfGamesADVANCED");
    EXPECT_EQ(settings().statistic(Statistic::blindNilsWin, bracketOf(76), true).key(),
              "playerYNumberOfBlindNilsWinEXPERTB");
}

TEST(RoomLabel, CountsFromOneInFourDigits) {
    const std::pair<int, const char*> cases[] = {
        {-1, "_ROOM_0000"}, {0, "_ROOM_0001"}, {9, "_ROOM_0010"}, {99, "_ROOM_0100"}, {999, "_ROOM_1000"}};
    for (const auto& [room, label] : cases) EXPECT_EQ(Settings::getLevelName(room), label);
}

}  // namespace
}  // namespace spades

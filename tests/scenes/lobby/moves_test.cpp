#include <gtest/gtest.h>

#include <map>

#include "services/core/settings.h"
#include "support/game/harness.h"

namespace spades::test {
namespace {

using namespace engine;

/// The screen that a move opens reads where it came from, the room and the stake in the store.
TEST(LobbyMoves, EveryMoveStoresWhatTheNextScreenReads) {
    const struct {
        const char* from;
        const char* tap;
        const char* to;
        std::map<std::string, int> stored;
    } moves[] = {
        // At level 3 with 130 coins play-now picks the third room; the bet screen then stakes its smallest stake.
        {"MainMenuScene",
         "btnPlayNow",
         "BetScene",
         {{"selectedroom", 2}, {"betScreen", 1}, {"profileScreen", 1}, {"bid", 30}}},
        {"MainMenuScene", "btnRooms", "GameRoomsScene", {}},
        {"MainMenuScene", "btnProfile", "ProfileScene", {{"profileScreen", 1}}},
        {"MainMenuScene", "btnSettings", "SettingsScene", {{"settingsScreen", 1}}},
        {"MainMenuScene", "btnRules", "RulesScene", {{"settingsScreen", 1}}},
        {"GameRoomsScene",
         "tile1",
         "BetScene",
         {{"selectedroom", 1}, {"betScreen", 0}, {"profileScreen", 1}, {"bid", 20}}},
        {"GameRoomsScene", "btnProfile", "ProfileScene", {{"profileScreen", 5}}},
        {"GameRoomsScene", "btnSettings", "SettingsScene", {{"settingsScreen", 5}}},
        {"BetScene", "btnProfile", "ProfileScene", {{"profileScreen", 2}}},
        {"BetScene", "btnSettings", "SettingsScene", {{"settingsScreen", 2}}},
    };
    constexpr int kUntouched = 77;
    const char* const keys[] = {"selectedroom", "betScreen", "profileScreen", "settingsScreen", "bid"};
    for (const auto& move : moves) {
        SCOPED_TRACE(testing::Message() << move.from << " " << move.tap);
        Harness game;
        store().setInt("selectedroom", 3);
        game.startOn(move.from, 3, 130);
        for (const char* key : keys) store().setInt(key, kUntouched);
        // The settings keep what they last wrote, as they would have done since the start.
        settings().bid.set(kUntouched);

        game.tap(move.tap);
        ASSERT_TRUE(game.waitFor(move.to));
        for (const char* key : keys) {
            const auto wanted = move.stored.find(key);
            EXPECT_EQ(store().getInt(key), wanted == move.stored.end() ? kUntouched : wanted->second) << key;
        }
    }
}

}  // namespace
}  // namespace spades::test

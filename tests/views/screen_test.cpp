/*
 * Opens six screens while their pictures cannot be found, and checks that the missing background
 * is reported after the screen's name and that rotating and going back still work.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/picture_cache.h"
#include "support/game/harness.h"

namespace spades::test {
namespace {

using namespace engine;

TEST(Screens, WorkWithoutTheirPicturesAndReportTheBackgroundAfterTheirName) {
    const struct {
        const char* screen;
        const char* reportedName;
        std::string category;
        // The market's event carries the player's level, the 7 given to startOn below; the other
        // screens send 0.
        const char* value;
    } cases[] = {
        {"GameRoomsScene", "Rooms Screen", "GAMEROOMSSCENE_EVENT", "0"},
        {"MarketScene", "Market Screen", "MARKETSCENE_EVENT", "7"},
        {"WheelScene", "Wheel Screen", "WHEELSCENE_EVENT", "0"},
        {"RulesScene", "Rules Screen", "RULESSCENE_EVENT", "0"},
        {"ProfileScene", "Profile Screen", "PROFILESCENE_EVENT", "0"},
        {"SettingsScene", "Settings Screen", "SETTINGSSCENE_EVENT", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Harness game;
        // The bet screen shares its background with none of them, and the pictures lie in the density's folder.
        game.startOn("BetScene", 7);
        platform().files.setSearchPaths({"res/"});
        // Pictures already in memory would hide the missing files, so the unused ones are dropped
        // after the search path has changed and before the screen opens.
        pictures().dropUnused();
        game.java.forgetCalls();
        game.open(c.screen);

        EXPECT_EQ(game.java.lastEvent("BACKGROUND_LOAD_ERROR"), c.category + " BACKGROUND_LOAD_ERROR " + c.value);
        const std::vector<JavaCall> calls = game.java.calls();
        const auto firstWith = [&calls](const std::string& text) {
            return std::find_if(calls.begin(), calls.end(), [&text](const JavaCall& call) {
                return std::count(call.args.begin(), call.args.end(), JavaValue(text)) > 0;
            });
        };
        // The calls are in order of time, so the earlier iterator is the earlier report. A name
        // that was not reported gives end() and fails.
        EXPECT_TRUE(firstWith(c.reportedName) < firstWith("BACKGROUND_LOAD_ERROR"));

        game.rotate();
        game.pressBack();
        game.step();
        EXPECT_NE(game.screenName(), c.screen);
        // The pictures were missing on purpose, so the list is emptied before the harness goes out
        // of scope.
        game.missing.clear();
    }
}

}  // namespace
}  // namespace spades::test

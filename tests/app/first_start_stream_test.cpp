#include <gmock/gmock.h>

#include <set>

#include "model/scoring.h"
#include "services/core/file_storage.h"
#include "services/core/settings.h"
#include "support/game/table_player.h"

namespace spades::test {
namespace {

using namespace engine;
using testing::ElementsAreArray;

/// One line of what the analytics heard: an event, or with no category the name of a screen that opened.
struct Sent {
    std::string category;
    std::string action;
    std::string label;
    int value = 0;

    friend bool operator==(const Sent&, const Sent&) = default;
    friend void PrintTo(const Sent& sent, std::ostream* out) {
        if (sent.category.empty()) {
            *out << "screen \"" << sent.action << '"';
        } else {
            *out << "{\"" << sent.category << "\", \"" << sent.action << "\", \"" << sent.label << "\", " << sent.value
                 << '}';
        }
    }
};
using Stream = std::vector<Sent>;

Sent opened(std::string name) {
    return {"", std::move(name)};
}

Stream operator+(Stream head, const Stream& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

/// How the main menu opens, every time.
const Stream kMainMenuOpens{
    opened("Main Screen"),
    {"MAINMENUSCENE_EVENT", "MAINMENUSCENE_INIT", "MAINMENUSCENE_INIT", 0},
    {"MAINMENUSCENE_EVENT", "MAINMENUSCENE_CREATEUI", "MAINMENUSCENE_CREATEUI", 0},
    {"MAINMENUSCENE_EVENT", "MAINMENUSCENE_CREATEUI_ENDED", "MAINMENUSCENE_CREATEUI_ENDED", 0},
    {"MAINMENUSCENE_EVENT", "MAINMENUSCENE_INIT_ENDED", "MAINMENUSCENE_INIT_ENDED", 0},
};

const Stream kOptionsOpen{
    {"SETTINGSSCENE_EVENT", "SETTINGSSCENE_INIT", "SETTINGSCENE_INIT", 0},
    opened("Settings Screen"),
    {"SETTINGSSCENE_EVENT", "SETTINGSSCENE_CREATEUI", "SETTINGSSCENE_CREATEUI", 0},
    {"SETTINGSSCENE_EVENT", "SETTINGSSCENE_CREATEUI_ENDED", "SETTINGSSCENE_CREATEUI_ENDED", 0},
    {"SETTINGSSCENE_EVENT", "SETTINGSSCENE_INIT_ENDED", "SETTINGSSCENE_INIT_ENDED", 0},
};

constexpr const char* kRoom = "_ROOM_0001";

/// A first start through every screen, by touches alone, holding everything the analytics hear and everything the
/// store keeps to what each screen is to send and keep.
struct FirstStartStream : testing::Test, Harness {
    /// What the analytics have heard since the last call. Every event also tells the first session and the level.
    Stream heard() {
        Stream lines;
        for (const JavaCall& call : java.calls()) {
            const auto text = [&call](std::size_t i) { return std::get<std::string>(call.args.at(i)); };
            const auto number = [&call](std::size_t i) { return std::get<int>(call.args.at(i)); };
            if (call.method == "logScreen") lines.push_back(opened(text(0)));
            if (call.method != "logEvent") continue;
            lines.push_back({text(0), text(1), text(2), number(3)});
            EXPECT_EQ(number(4), firstSession) << text(1);
            std::vector<std::string> extras;
            for (std::size_t i = 6; i < 13; ++i) extras.push_back(text(i));
            extrasOf.emplace_back(text(1), extras);
        }
        java.forgetCalls();
        return lines;
    }

    [[nodiscard]] int level() const { return settings().playerXLevel.get(); }
    [[nodiscard]] std::string levelText() const { return std::to_string(level()); }
    [[nodiscard]] int coins() const { return static_cast<int>(settings().coin.get()); }
    [[nodiscard]] static int stored(std::string_view key) { return store().getInt(key, -999); }

    void go(const char* button, std::string_view screenName) {
        tap(button);
        ASSERT_TRUE(waitFor(screenName)) << button;
    }

    /// Plays the match on from the first card of its first hand, and declines the consent question when the table
    /// asks it. Returns what the table and the result screen are to send for the match that was played.
    Stream playTheMatchOut() {
        TablePlayer player(*this, {.bid = 3});
        History bids;
        History tricks;
        std::size_t askedAfter = 0;
        const auto watch = [&] {
            if (const GameSceneTavrin* table = player.table(); table && table->match()) {
                const Game& match = *table->match();
                bids = match.bidsHistory;
                tricks = match.tricksHistory;
                // The last hand of the match is scored in the frame that leaves the table.
                if (match.allTricksPlayed() && !match.handIsScored()) {
                    bids.push_back(match.handBids);
                    tricks.push_back(match.tricksTaken);
                }
            }
            return !player.table() || player.prompt() == TablePlayer::Prompt::consent;
        };
        while (player.playUntil(watch) && player.table()) {
            askedAfter = bids.size();
            java.answer("isInterstitialAdAvailable", false);
            tap("privacyPolicyPopup/button0");
        }
        EXPECT_FALSE(player.table()) << "the match has stalled";
        EXPECT_GE(askedAfter, 2) << "the consent question is asked from the second hand's end on";
        settle();

        Stream table;
        const auto side = [&](int hand) { return scoreRows(false, hand, bids, tricks)[0].points; };
        for (int hand = 0; hand < static_cast<int>(bids.size()); ++hand) {
            if (hand > 0) {
                table = table + Stream{{"GAME_EVENT", "BACKTOGAMEFROMSCORE_BUTTON_CLICK", kRoom, 1},
                                       {"GAME_EVENT", "ROUND_STARTED", kRoom, 1},
                                       {"GAME_EVENT", "PASSCARDS_BUTTON_CLICK", kRoom, 1},
                                       {"GAME_EVENT", "BID_" + std::to_string(bids[hand][kHumanSeat]), kRoom, 1}};
            }
            table.push_back({"GAME_EVENT", side(hand) >= 0 ? "ROUND_WON" : "ROUND_LOST", kRoom, 1});
            if (static_cast<std::size_t>(hand) + 1 == askedAfter) {
                table = table + Stream{{"PRIVACY_POLICY", "PRIVACY_POLICY_ASKED", "PRIVACY_POLICY_ASKED", 2},
                                       {"PRIVACY_POLICY", "PRIVACY_POLICY_DENIED", "PRIVACY_POLICY_DENIED", 0}};
            }
        }
        won = screenName() == "WinScene";
        table.push_back({"GAME_EVENT", won ? "GAME_WON" : "GAME_LOST", kRoom, 1});
        table.push_back(opened(won ? "Win Screen" : "Lose Screen"));
        if (level() > 1) table.push_back({won ? "WINSCENE_EVENT" : "LOSESCENE_EVENT", "LEVEL_UP", "1", level()});
        return table;
    }

    bool won = false;
    int firstSession = 1;
    std::vector<std::pair<std::string, std::vector<std::string>>> extrasOf;
};

TEST_F(FirstStartStream, EveryScreenSendsAndKeepsWhatItShould) {
    // Splash, and the first main menu with its gift.
    start();
    const int hintMode = settings().settingHintMode();
    ASSERT_TRUE(hintMode == 1 || hintMode == 2);
    EXPECT_THAT(heard(), ElementsAreArray(
                             Stream{opened("Main Screen"),
                                    {"AB_TEST", "HINT_MODE", hintMode == 1 ? "HINT_AUTO" : "HINT_BUTTON", hintMode}} +
                             Stream(kMainMenuOpens.begin() + 1, kMainMenuOpens.end())));
    const int gift = stored("increasecoin");
    EXPECT_EQ(stored("increasecoinextra"), gift);
    tap("btnCollect");
    EXPECT_EQ(coins(), 200 + gift);
    EXPECT_THAT(heard(), ElementsAreArray(Stream{}));

    // The room list, and the first room.
    go("btnRooms", "GameRoomsScene");
    EXPECT_EQ(stored("time"), 3599);
    go("tile0", "BetScene");
    EXPECT_THAT(heard(), ElementsAreArray(Stream{
                             {"MAINMENU_EVENT", "SELECTROOM_BUTTON_CLICK", "1", 1},
                             opened("Rooms Screen"),
                             {"GAMEROOMS_EVENT", "SELECTROOM_BUTTON_CLICK", "1", 200 + gift},
                             opened("Bet Screen"),
                             {"BETSCENE_EVENT", "BETSCENE_INIT", "BETSCENE_INIT", 0},
                             {"BETSCENE_EVENT", "BETSCENE_CREATEUI", "BETSCENE_CREATEUI", 0},
                             {"BETSCENE_EVENT", "BETSCENE_CREATEUI_ENDED", "BETSCENE_CREATEUI_ENDED", 0},
                             {"BETSCENE_EVENT", "BETSCENE_INIT_ENDED", "BETSCENE_INIT_ENDED", 0},
                         }));
    EXPECT_EQ(stored("profileScreen"), 1);
    EXPECT_EQ(stored("betScreen"), 0);
    EXPECT_EQ(stored("selectedroom"), 0);
    EXPECT_EQ(stored("isSingleMode"), 0);
    EXPECT_EQ(stored("bid"), 10);

    // The bet screen: a higher stake, and the table.
    tap("bidSlider");
    settle();
    const int stake = std::stoi(textOf("lblStake"));
    ASSERT_GT(stake, 10);
    java.answer("isInterstitialAdAvailable", true);
    go("btnPlay", "GameSceneTavrin");
    EXPECT_EQ(stored("bid"), stake);
    EXPECT_EQ(coins(), 200 + gift - stake);

    TablePlayer player(*this, {.bid = 3});
    ASSERT_TRUE(player.playUntil(TablePlayer::Prompt::bid));
    tap("settingsButton");
    settle();
    tap("btnbackToGame");
    settle();
    ASSERT_TRUE(player.act());
    ASSERT_TRUE(player.playUntil(TablePlayer::Prompt::card));
    tap("scoreButton");
    settle();
    tap("btnContinue");
    settle();
    background();
    EXPECT_THAT(savedGameFile::read(), testing::HasSubstr("endendend202"));
    foreground();
    EXPECT_THAT(heard(), ElementsAreArray(Stream{
                             {"BETSCENE_EVENT", "START_GAME_FROM_TABLE", "DOUBLE", 1},
                             opened("Game Screen"),
                             {"GAME_EVENT", "GAME_STARTED", kRoom, 1},
                             {"GAME_EVENT", "GAME_BET_SCORE", kRoom, 150},
                             {"GAME_EVENT", "ROUND_STARTED", kRoom, 1},
                             {"GAME_EVENT", "OPENSETTINGS_BUTTON_CLICK", kRoom, 1},
                             {"GAME_EVENT", "OPENSETTINGS_BUTTON_CLICK_ENDED", kRoom, 1},
                             {"GAME_EVENT", "BACKTOGAMEFROMSETTING_BUTTON_CLICK", kRoom, 1},
                             {"GAME_EVENT", "PASSCARDS_BUTTON_CLICK", kRoom, 1},
                             {"GAME_EVENT", "BID_3", kRoom, 1},
                             {"GAME_EVENT", "SHOWSCORE_BUTTON_CLICK", kRoom, 1},
                             {"GAME_EVENT", "SHOWSCORE_BUTTON_CLICK_ENDED", kRoom, 1},
                             {"GAME_EVENT", "BACKTOGAMEFROMSCORE_BUTTON_CLICK", kRoom, 1},
                             {"APPLICATION_EVENT", "APPLICATION_DIDENTERBACKGROUND", "", 0},
                             {"GAME_EVENT", "GAME_SAVE_GAME_FROM_ENTERBACKGROUND", "", 1},
                             {"GAME_EVENT", "GAME_SAVE_GAME", kRoom, 1},
                             {"GAME_EVENT", "GAME_SAVE_GAME_ENDED", kRoom, 1},
                             {"APPLICATION_EVENT", "APPLICATION_WILLENTERFOREGROUND", "", 0},
                         }));
    EXPECT_EQ(stored("PCSC"), 0);
    EXPECT_EQ(stored("first_game"), 0);

    const Stream table = playTheMatchOut();
    EXPECT_THAT(heard(), ElementsAreArray(table));
}

}  // namespace
}  // namespace spades::test

/*
 * Plays a first start through the screens by taps and compares, stage by stage, the analytics
 * calls and the stored keys with expected values. The test is one journey whose order matters:
 * heard() empties the record, so a comparison covers just what was sent since the one before, and
 * books follows by hand what the coin balance should be. playTheMatchOut plays a match and builds
 * the expected events from its histories, to be held against heard(). Later stages depend on the
 * stake, gift, level and result that earlier ones left behind.
 */
#include <gmock/gmock.h>

#include <ctime>
#include <map>
#include <set>

#include "model/scoring.h"
#include "services/core/file_storage.h"
#include "services/core/money_format.h"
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
    // GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so a
    // mismatch in a long stream names the event that differs.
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

// Puts the name in action and leaves the label empty and the value 0. heard() builds its screen
// lines with the same function, so both sides compare equal.
Sent opened(std::string name) {
    return {"", std::move(name)};
}

// Takes the head by value, so a constant such as kMainMenuOpens can stand on either side without
// being changed.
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

// The labels are spelled with one S fewer than the actions, and the comparison is exact, so both
// spellings must stay as they are. Unlike the main menu, this screen sends its INIT event before
// its name.
const Stream kOptionsOpen{
    {"SETTINGSSCENE_EVENT", "SETTINGSSCENE_INIT", "SETTINGSCENE_INIT", 0},
    opened("Settings Screen"),
    {"SETTINGSSCENE_EVENT", "SETTINGSSCENE_CREATEUI", "SETTINGSCENE_CREATEUI", 0},
    {"SETTINGSSCENE_EVENT", "SETTINGSSCENE_CREATEUI_ENDED", "SETTINGSCENE_CREATEUI_ENDED", 0},
    {"SETTINGSSCENE_EVENT", "SETTINGSSCENE_INIT_ENDED", "SETTINGSCENE_INIT_ENDED", 0},
};

constexpr const char* kRoom = "_ROOM_0001";

/// A first start through every screen, by touches alone, holding everything the analytics hear and everything the
/// store keeps to what each screen is to send and keep.
struct FirstStartStream : testing::Test, Harness {
    // The level is checked inside the call hook because it can rise before heard() is next called;
    // a check made there would compare an old event with a newer level.
    FirstStartStream() {
        java.onCall = [](const JavaCall& call) {
            if (call.method == "logEvent") {
                EXPECT_EQ(std::get<int>(call.args.at(5)), settings().playerXLevel.get());
            }
        };
    }

    /// What the analytics have heard since the last call. Every event also tells the first session, and the level at
    /// the moment it was sent.
    Stream heard() {
        // Of an event's arguments, 0 to 2 are its texts, 3 its value, 4 the first-session flag and
        // 5 the level, which the constructor's hook has already checked. Java calls other than
        // logScreen and logEvent are dropped.
        Stream lines;
        for (const JavaCall& call : java.calls()) {
            const auto text = [&call](std::size_t i) { return std::get<std::string>(call.args.at(i)); };
            const auto number = [&call](std::size_t i) { return std::get<int>(call.args.at(i)); };
            if (call.method == "logScreen") lines.push_back(opened(text(0)));
            if (call.method != "logEvent") continue;
            lines.push_back({text(0), text(1), text(2), number(3)});
            EXPECT_EQ(number(4), firstSession) << text(1);
            std::vector<std::string> extras;
            // Arguments 6 to 12 become extras[0] to extras[6]. They are not part of Sent and wait
            // in extrasOf until expectScoreTexts reads them.
            for (std::size_t i = 6; i < 13; ++i) extras.push_back(text(i));
            extrasOf.emplace_back(text(1), extras);
        }
        // Without this, the next call would return the same lines again.
        java.forgetCalls();
        return lines;
    }

    [[nodiscard]] int level() const { return settings().playerXLevel.get(); }
    [[nodiscard]] std::string levelText() const { return std::to_string(level()); }
    [[nodiscard]] int coins() const { return static_cast<int>(settings().coin.get()); }
    // The fallback of -999 tells a key that was never written from one that holds 0, which many of
    // the keys here do.
    [[nodiscard]] static int stored(std::string_view key) { return store().getInt(key, -999); }

    // An ASSERT macro returns without a value, so this has to be a void function. A failure ends
    // go itself and not the test that called it.
    void go(const char* button, std::string_view screenName) {
        tap(button);
        ASSERT_TRUE(waitFor(screenName)) << button;
    }

    /// Plays a match to its end, from the table's opening or, for the first match, from the first card of its first
    /// hand, and declines the consent question when the table asks it. Returns what the table and the result screen
    /// are to send for the match that was played.
    Stream playTheMatchOut(bool fromTheOpening) {
        TablePlayer player(*this, {.bid = 3});
        // Kept because the result screen may raise the level, while the table's own events carry
        // the level from before that.
        const int levelBefore = level();
        // Copies of the match's histories, since the table and its match are gone by the time the
        // expected events are built.
        History bids;
        History tricks;
        std::size_t askedAfter = 0;
        // Serves as the stop condition and also as the recorder: each call refreshes the copies,
        // then asks to stop once the table has gone or the consent question is up.
        const auto watch = [&] {
            if (const GameSceneTavrin* table = player.table(); table && table->match()) {
                const Game& match = *table->match();
                bids = match.bidsHistory;
                tricks = match.tricksHistory;
                // The last hand of the match is scored in the frame that leaves the table.
                if (match.allTricksPlayed() && !match.handIsScored()) {
                    // Added to the copies and not to the match. The next call overwrites both
                    // copies first, so a hand that is seen finished several times is still counted
                    // once.
                    bids.push_back(match.handBids);
                    tricks.push_back(match.tricksTaken);
                }
            }
            return !player.table() || player.prompt() == TablePlayer::Prompt::consent;
        };
        // Each pass with the table still there is a stop at the consent question. Its place is
        // noted as the number of hands finished so far, and button0 declines it. A false result
        // from playUntil also ends the loop, and the check below then reports the stall.
        while (player.playUntil(watch) && player.table()) {
            askedAfter = bids.size();
            java.answer("isInterstitialAdAvailable", false);
            tap("privacyPolicyPopup/button0");
        }
        EXPECT_FALSE(player.table()) << "the match has stalled";
        settle();
        EXPECT_EQ(savedGameFile::read(), "{}");

        const int lv = levelBefore;
        Stream table;
        // For the first match the test has already heard and compared the opening events, so they
        // must not be expected a second time.
        if (fromTheOpening) {
            table = {opened("Game Screen"),
                     {"GAME_EVENT", "GAME_STARTED", kRoom, lv},
                     {"GAME_EVENT", "GAME_BET_SCORE", kRoom, settings().settingLosingScore()}};
        }
        // The sign of the first row's points decides the event: zero or more is expected as
        // ROUND_WON, a negative score as ROUND_LOST.
        const auto side = [&](int hand) { return scoreRows(false, hand, bids, tricks)[0].points; };
        // Rebuilds the order hand by hand. With three hands, fromTheOpening false and askedAfter
        // 2, it gives the end of hand one; then the return from the score, start, pass, bid and
        // end of hand two, followed by the two consent events; then the same five for hand three.
        for (int hand = 0; hand < static_cast<int>(bids.size()); ++hand) {
            if (hand > 0) table.push_back({"GAME_EVENT", "BACKTOGAMEFROMSCORE_BUTTON_CLICK", kRoom, lv});
            if (hand > 0 || fromTheOpening) {
                table = table + Stream{{"GAME_EVENT", "ROUND_STARTED", kRoom, lv},
                                       {"GAME_EVENT", "PASSCARDS_BUTTON_CLICK", kRoom, lv},
                                       {"GAME_EVENT", "BID_" + std::to_string(bids[hand][kHumanSeat]), kRoom, lv}};
            }
            table.push_back({"GAME_EVENT", side(hand) >= 0 ? "ROUND_WON" : "ROUND_LOST", kRoom, lv});
            // askedAfter is 0 when the question never came, and hand + 1 is at least 1, so no
            // consent events are added then.
            if (static_cast<std::size_t>(hand) + 1 == askedAfter) {
                table = table + Stream{{"PRIVACY_POLICY", "PRIVACY_POLICY_ASKED", "PRIVACY_POLICY_ASKED", 2},
                                       {"PRIVACY_POLICY", "PRIVACY_POLICY_DENIED", "PRIVACY_POLICY_DENIED", 0}};
            }
        }
        won = screenName() == "WinScene";
        const char* const result = won ? "WINSCENE_EVENT" : "LOSESCENE_EVENT";
        table.push_back({"GAME_EVENT", won ? "GAME_WON" : "GAME_LOST", kRoom, lv});
        table.push_back(opened(won ? "Win Screen" : "Lose Screen"));
        // The stake was taken when the table opened, and a win pays four times that: with a stake
        // of 20 the balance drops by 20, then rises by 80, a net gain of 60.
        if (won) books += 4 * settings().bid.get();
        if (level() > levelBefore) {
            table.push_back({result, "LEVEL_UP", std::to_string(levelBefore), level()});
            // Worked out after the winnings are in books, so that what remains is the level award
            // alone. It is in the balance before the button is tapped.
            const int award = coins() - books;
            // The award is one of three amounts, which depend on the new level: on reaching level
            // 2 it is 200, 300 or 400.
            EXPECT_THAT(award, testing::AnyOf(100 * level(), 100 * (level() + 1), 100 * (level() + 2)));
            EXPECT_EQ(textOf("RewardCoinView/lblGoldM"), moneyFormat::BytesToSize(award));
            books += award;
            tap("RewardCoinView/btnOk");
        } else if (won && level() >= 3 && !reviewAsked) {
            // Expected at most once in the journey, and only after a win at level 3 or above that
            // did not raise the level, since a level-up takes the other branch.
            table.push_back({"REVIEW_EVENT", "REVIEW", "ON_RATE", level()});
            reviewAsked = true;
        }
        if (askedAfter > 0) declined = true;
        EXPECT_EQ(askedAfter > 0, matches == 0) << "asked at the first match only, and from its second hand on";
        EXPECT_TRUE(askedAfter == 0 || askedAfter >= 2);
        // Raised last, because the check on the consent question above needs the number of matches
        // before this one, which is 0 for the first.
        ++matches;
        return table;
    }

    /// The analytics' texts of each hand's and each match's end, with no score for the first hand, and no seat of its
    /// own in a partnership match.
    void expectScoreTexts() {
        // Counts the hands ended in the current match. For ROUND_LOST, ROUND_WON, GAME_WON the
        // first must have six empty texts and the other two must have them filled; GAME_WON then
        // sets the count back to 0, so the next match's first hand is again expected empty.
        int hand = 0;
        for (const auto& [action, extras] : extrasOf) {
            const bool handEnd = action == "ROUND_WON" || action == "ROUND_LOST";
            if (action == "GAME_WON" || action == "GAME_LOST") hand = 0;
            if (!handEnd && action != "GAME_WON" && action != "GAME_LOST") continue;
            const bool none = handEnd && hand == 0;
            for (std::size_t i = 0; i < 6; ++i) {
                EXPECT_EQ(extras[i].empty(), none) << action << " " << i;
                // Of the six score texts, the first two carry content and the other four must be a
                // dash.
                if (!none && i >= 2) {
                    EXPECT_EQ(extras[i], "-") << action;
                }
            }
            if (!none) {
                EXPECT_THAT(extras[0], testing::HasSubstr("score:"));
            }
            EXPECT_FALSE(extras[6].empty()) << "the deal";
            if (handEnd) ++hand;
        }
        extrasOf.clear();
    }

    // Result of the latest match. It ends the test's loop of new matches and chooses the expected
    // value of LastTournament.
    bool won = false;
    // The balance as the test reckons it, from the 200 coins of a first start. Every payment and
    // prize must be entered here at the stage where it happens, or all later coin checks fail.
    int books = 200;
    bool reviewAsked = false;
    bool declined = false;
    int matches = 0;
    // The value that heard() expects as argument 4 of each event; the test sets it to 0 for the
    // second process.
    int firstSession = 1;
    std::vector<std::pair<std::string, std::vector<std::string>>> extrasOf;
};

TEST_F(FirstStartStream, EveryScreenSendsAndKeepsWhatItShould) {
    // Splash, and the first main menu with its gift.
    start();
    // The mode may be either 1 or 2, so it is read back first and the expected event and the
    // stored showhint value follow from it.
    const int hintMode = settings().settingHintMode();
    ASSERT_TRUE(hintMode == 1 || hintMode == 2);
    // The AB_TEST event falls between the screen's name and the rest of the menu's opening, hence
    // the splice: the name is written out and the constant is taken from its second entry.
    EXPECT_THAT(heard(), ElementsAreArray(
                             Stream{opened("Main Screen"),
                                    {"AB_TEST", "HINT_MODE", hintMode == 1 ? "HINT_AUTO" : "HINT_BUTTON", hintMode}} +
                             Stream(kMainMenuOpens.begin() + 1, kMainMenuOpens.end())));
    // The amount varies, so it is read from the store before it is collected. The balance takes it
    // in only with the tap.
    const int gift = stored("increasecoin");
    EXPECT_THAT(gift, testing::AnyOf(50, 100, 150));
    EXPECT_EQ(stored("increasecoinextra"), gift);
    tap("btnCollect");
    books += gift;
    EXPECT_EQ(coins(), books);
    EXPECT_THAT(heard(), testing::IsEmpty()) << "collecting is not reported";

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
    // Where the tap lands on the slider decides the stake, so it is read from the label. It must
    // exceed 10, the value already stored, or the later check of the bid key could not show that
    // the choice was saved.
    const int stake = std::stoi(textOf("lblStake"));
    ASSERT_GT(stake, 10);
    java.answer("isInterstitialAdAvailable", true);
    go("btnPlay", "GameSceneTavrin");
    books -= stake;
    EXPECT_EQ(stored("bid"), stake);
    EXPECT_EQ(coins(), books);

    TablePlayer player(*this, {.bid = 3});
    // Stopping at the bid and then at the first card fixes where the extra taps fall in the
    // stream: the settings events come before PASSCARDS_BUTTON_CLICK and BID_3, which act() brings
    // about, and the score events after them.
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

    // The match is played before heard() runs, although it is written second: EXPECT_THAT builds a
    // predicate from the matcher and calls it with the value, and since C++17 the called
    // expression is evaluated before its arguments.
    EXPECT_THAT(heard(), ElementsAreArray(playTheMatchOut(false)));
    EXPECT_TRUE(declined) << "the consent question never came";
    EXPECT_EQ(stored("PRIVACY_POLICY_ACCEPTED"), 0);
    const std::time_t now = clock.wall();
    // tm_year counts from 1900 and is stored in that form, so the two can be compared directly.
    EXPECT_EQ(stored("saved_time_year"), std::localtime(&now)->tm_year);
    // The first table reported 150 in GAME_BET_SCORE, but the setting is 350 once the first match
    // is over. That is why playTheMatchOut reads the setting for later matches.
    EXPECT_EQ(stored("losing_score"), 350);
    EXPECT_EQ(stored("first_game_ended"), 1);
    // Holds four times the stake after a lost match too, so it does not show whether anything was
    // paid.
    EXPECT_EQ(stored("reward"), 4 * stake);
    EXPECT_EQ(stored("NumberOfTournamentPlayed"), 1);
    // 1 stands for a win and 2 for a loss. LastMOneTournament holds the result of the match
    // before, and 0 while there has been just one.
    EXPECT_EQ(stored("LastTournament"), won ? 1 : 2);
    EXPECT_EQ(stored("LastMOneTournament"), 0);

    // New matches at the same stake, until one is won.
    for (int tries = 0; !won; ++tries) {
        // Bounds the journey: without it, a player that never won would keep the loop running for
        // ever.
        ASSERT_LT(tries, 20);
        EXPECT_EQ(coins(), books);
        go("btnNewGame", "GameSceneTavrin");
        books -= stake;
        EXPECT_EQ(coins(), books);
        EXPECT_THAT(heard(), ElementsAreArray(playTheMatchOut(true)));
    }
    // Has to follow the last heard() of the matches, which fills extrasOf, and checks all the
    // matches played so far in one go.
    expectScoreTexts();
    EXPECT_EQ(stored("FIRST_WON"), 1);
    EXPECT_EQ(stored("LastTournament"), 1);
    EXPECT_EQ(stored("NumberOfTournamentPlayed"), matches);

    // The score board, and back to the menu.
    tap("btnScore");
    settle();
    tap("btnexitGameScore");
    settle();
    go("btnExit", "MainMenuScene");
    // Opening and closing the score board must send nothing, so the menu's own events are all that
    // is expected here.
    EXPECT_THAT(heard(), ElementsAreArray(kMainMenuOpens));

    // The menu keeps what its countdown shows when it is left: a second less at once, ten more at each tick.
    const int timeOnArrival = stored("time");
    wait(15);
    // The wheel, with the first spin free.
    go("btnWheel", "WheelScene");
    // One second at once and ten at the tick make 11: an arrival at 3000 leaves 2989 in the store.
    // One second more is allowed for.
    EXPECT_THAT(stored("time"), testing::AnyOf(timeOnArrival - 11, timeOnArrival - 12));
    tap("btnSpin");
    ASSERT_TRUE(waitUntil([this] { return shows("RewardCoinView"); }, 13));
    // The prize is drawn, so it is taken from the balance while the reward view is still open. The
    // check after the tap shows that closing the view pays nothing more.
    const int prize = coins() - books;
    EXPECT_GT(prize, 0) << "a prize is paid as the wheel stops";
    books += prize;
    tap("RewardCoinView/btnOk");
    EXPECT_EQ(coins(), books);
    go("btnClose", "MainMenuScene");
    EXPECT_EQ(stored("timespin"), 21599);
    EXPECT_THAT(heard(),
                ElementsAreArray(Stream{{"MAINMENU_EVENT", "WHEEL_BUTTON_CLICK", levelText(), level()},
                                        opened("Wheel Screen"),
                                        {"WHEELSCENE_EVENT", "WHEEL_SPIN", "_LEVEL_000" + levelText(), level()}} +
                                 kMainMenuOpens));

    // The shop, and from it the profile and the options.
    go("btnShop", "MarketScene");
    tap("tile0");  // the card face in use: nothing happens
    tap("framesTab");
    EXPECT_EQ(coins(), books);
    // The gift, the matches and the wheel decide whether the 1000 coins are there, so both
    // outcomes are valid and the rest of the test follows this flag. It must be read before the
    // purchase lowers the balance.
    const bool affordable = coins() >= 1000;
    tap("tile1");
    tap(affordable ? "ShowMessageView/btnOk" : "btnOk");
    // The first tap and its confirmation buy the frame, and this second tap puts it to use, hence
    // BUY_FRAME followed by SELECT_FRAME.
    if (affordable) tap("tile1");
    Stream choice;
    if (affordable) {
        choice.push_back({"MARKETSCENE_EVENT", "BUY_FRAME", "_FRAME_0002", level()});
        choice.push_back({"MARKETSCENE_EVENT", "SELECT_FRAME", "_FRAME_0002", level()});
    } else {
        choice.push_back({"MARKETSCENE_EVENT", "COIN_NOT_ENOUGH", "_ROOM_0002", level()});
        choice.push_back({"MARKETSCENE_EVENT", "MESSAGE_CLICKED", "0", level()});
    }
    if (affordable) books -= 1000;
    EXPECT_EQ(coins(), books);
    // Without a purchase the key must not exist at all, which shows as the fallback -999.
    EXPECT_EQ(stored("frame"), affordable ? 1 : -999);
    go("btnProfile", "ProfileScene");
    // The opener is stored as 6 for the shop, and the back button returns there. Opened from the
    // menu, the same key holds 1, which is also the value left at the end.
    EXPECT_EQ(stored("profileScreen"), 6);
    go("backButton", "MarketScene");
    go("btnSettings", "SettingsScene");
    EXPECT_EQ(stored("settingsScreen"), 6);
    go("backButton", "MarketScene");
    go("btnClose", "MainMenuScene");
    EXPECT_THAT(
        heard(),
        ElementsAreArray(
            Stream{{"MAINMENU_EVENT", "MARKET_BUTTON_CLICK", levelText(), level()}, opened("Market Screen")} + choice +
            Stream{{"MARKETSCENE_EVENT", "PROFILE_BUTTON_CLICK", "PROFILE_BUTTON_CLICK", level()},
                   opened("Profile Screen"),
                   opened("Market Screen"),
                   {"MARKETSCENE_EVENT", "SETTING_BUTTON_CLICK", "SETTING_BUTTON_CLICK", level()}} +
            kOptionsOpen + Stream{opened("Market Screen")} + kMainMenuOpens));

    // The profile, the options and the rules from the menu.
    const int timeBeforeProfile = stored("time");
    wait(15);
    go("btnProfile", "ProfileScene");
    EXPECT_THAT(stored("time"), testing::AnyOf(timeBeforeProfile - 11, timeBeforeProfile - 12));
    EXPECT_EQ(stored("profileScreen"), 1);
    go("backButton", "MainMenuScene");
    go("btnSettings", "SettingsScene");
    EXPECT_EQ(stored("settingsScreen"), 1);
    go("backButton", "MainMenuScene");
    EXPECT_THAT(heard(),
                ElementsAreArray(Stream{{"MAINMENU_EVENT", "PROFILE_BUTTON_CLICK", "PROFILE_BUTTON_CLICK", level()},
                                        opened("Profile Screen")} +
                                 kMainMenuOpens +
                                 Stream{{"MAINMENU_EVENT", "SETTING_BUTTON_CLICK", "SETTING_BUTTON_CLICK", 0}} +
                                 kOptionsOpen + kMainMenuOpens));
    store().setInt("settingsScreen", 0);  // so that the rules' opener is seen to write it
    go("btnRules", "RulesScene");
    EXPECT_EQ(stored("settingsScreen"), 1);
    go("btnClose", "MainMenuScene");
    EXPECT_THAT(heard(),
                ElementsAreArray(Stream{{"MAINMENU_EVENT", "HOWTOPLAY_BUTTON_CLICK", "HOWTOPLAY_BUTTON_CLICK", 0},
                                        opened("Rules Screen")} +
                                 kMainMenuOpens));

    // A day later, in another process: the menu asks for consent again, once a match has been won since the decline.
    background();
    EXPECT_THAT(heard(), ElementsAreArray(Stream{{"APPLICATION_EVENT", "APPLICATION_DIDENTERBACKGROUND", "", 0}}));
    kill();
    clock.advance(86400);
    // Changed after the heard() above, which still checks an event of the first session, and
    // before the next one, which reads the events of the new process.
    firstSession = 0;
    start();
    tap("admostUserConsentPopup/button1");
    EXPECT_EQ(stored("PRIVACY_POLICY_ACCEPTED"), 1);
    // The question comes while the menu is still opening, so its event stands before the menu's
    // last line; the answer follows once the opening is complete.
    EXPECT_THAT(heard(), ElementsAreArray(
                             Stream(kMainMenuOpens.begin(), kMainMenuOpens.end() - 1) +
                             Stream{{"PRIVACY_POLICY", "PRIVACY_POLICY_ASKED2", "PRIVACY_POLICY_ASKED2", 3},
                                    kMainMenuOpens.back(),
                                    {"PRIVACY_POLICY", "PRIVACY_POLICY_ACCEPTED2", "PRIVACY_POLICY_ACCEPTED2", 1}}));

    // What the store keeps of it all: the keys that this journey writes, with the values that they must hold.
    const std::time_t later = clock.wall();
    // localtime returns a buffer that its next call overwrites. The reference is read just below,
    // before this test calls it again.
    const std::tm& today = *std::localtime(&later);
    // The loop of matches stops at the first win, so every match but the last was lost. With four
    // matches, the count of losses is 3 and the match before the last holds 2, a loss.
    std::map<std::string, int> kept{{"FIRST_TIME", 0},
                                    {"USED_BEFORE", 0},
                                    {"first_game_254", 0},
                                    {"first_game", 0},
                                    {"first_game_ended", 1},
                                    {"hintmode", hintMode},
                                    {"showhint", hintMode == 1 ? 1 : 0},
                                    {"PCSC", 0},
                                    {"bid", stake},
                                    {"coin", books},
                                    {"losing_score", 350},
                                    {"selectedroom", 0},
                                    {"betScreen", 0},
                                    {"isSingleMode", 0},
                                    {"profileScreen", 1},
                                    {"settingsScreen", 1},
                                    {"increasecoin", gift},
                                    {"increasecoinextra", gift},
                                    {"PRIVACY_POLICY_ACCEPTED", 1},
                                    {"FIRST_WON", 1},
                                    {"reward", 4 * stake},
                                    {"experience", stored("playerXExperince") - stored("playerXExperincePrevious")},
                                    {"NumberOfTournamentPlayed", matches},
                                    {"LastTournament", 1},
                                    {"LastMOneTournament", matches > 1 ? 2 : 0},
                                    {"playerYNumberOfGamesBEGINNER", matches},
                                    {"playerYNumberOfLostsBEGINNER", matches - 1},
                                    {"start_time_year", today.tm_year},
                                    {"start_time_yearspin", today.tm_year}};
    if (affordable) kept["frame"] = 1;
    // A cached key is written only when it changes once it has been read.
    if (level() > 1) kept["playerXLevel"] = level();
    // The complete list of keys that may exist. The comparison below is exact, so a key that the
    // game newly stores on this journey has to be added here.
    std::set<std::string> names;
    for (const auto& [name, value] : kept) names.insert(name);
    // Written, with values that the clock, the draws and the play decide.
    for (const char* name : {"playerXExperince", "playerXExperincePrevious", "NumberOfGamesWon", "NumberOfGamesPlayed",
                             "NumberOfGamesLostConsecutive", "time", "timespin"}) {
        names.insert(name);
    }
    // A lost match starts the run of deals afresh; two hands lost in a row would too.
    if (matches > 1 || store().contains("NumberOfGamesUpperLimit")) names.insert("NumberOfGamesUpperLimit");
    // Adds three names for each field, such as saved_time_sec, start_time_sec and
    // start_time_secspin. The two start years are in the set already, and inserting them again
    // changes nothing.
    for (const char* field : {"sec", "min", "hour", "day", "month", "year"}) {
        for (const char* key : {"saved_time_", "start_time_"}) names.insert(std::string(key) + field);
        names.insert(std::string("start_time_") + field + "spin");
    }
    if (affordable) names.insert("framePa");

    std::set<std::string> written;
    for (const auto& [name, value] : store().contents()) written.insert(name);
    // Both sides are sorted sets, so comparing them element by element in order is enough to find
    // a missing key as well as an unexpected one.
    EXPECT_THAT(written, ElementsAreArray(names));
    for (const auto& [name, value] : kept) EXPECT_EQ(stored(name), value) << name;
    if (affordable) {
        EXPECT_EQ(store().getString("framePa"), "11" + std::string(30, '0'));
    }
}

}  // namespace
}  // namespace spades::test

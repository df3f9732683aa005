/*
 * Plays hands at a table in one fixed room and compares the analytics events sent to the Java
 * side, in exact order, with a written list. Room and level go into the store first, and the
 * recorded calls are cleared before the table opens, so every list begins at GAME_STARTED. A
 * TablePlayer answers the prompts while the tests tap buttons in between, and tableEvents turns
 * the recorded calls into one line of text each. Outcomes and deal kinds vary with the deal, so
 * they are read from the live match before the table moves on.
 */
#include <set>

#include "scenes/table/table_fixture.h"
#include "services/core/settings.h"
#include "services/sheets.h"
#include "views/avatar_pictures.h"

namespace spades::test {
namespace {

using testing::ElementsAreArray;

/// The table's analytics events so far, each as "category action label value", followed, when any further text is
/// not empty, by all seven of them between bars.
std::vector<std::string> tableEvents(const Harness& game) {
    // Events of other categories are dropped, so they cannot disturb the exact lists. A new
    // category sent by the table stays unseen here until it is added to this set.
    const std::set<std::string> tableCategories{"GAME_EVENT", "GAMESCENE_EVENT", "PRIVACY_POLICY", "MORVATH_GAME"};
    std::vector<std::string> events;
    for (const engine::JavaCall& call : game.java.calls("logEvent")) {
        // at() throws when the argument is missing and std::get when it holds another type, so a
        // changed logEvent signature fails the test instead of giving odd text.
        const auto text = [&call](std::size_t index) { return std::get<std::string>(call.args.at(index)); };
        if (!tableCategories.contains(text(0))) continue;
        std::string event =
            text(0) + " " + text(1) + " " + text(2) + " " + std::to_string(std::get<int>(call.args.at(3)));
        std::string extras;
        bool anyExtra = false;
        // Arguments 4 and 5 are passed over; the texts begin at 6. Six empty texts followed by a
        // deal kind K give " ||||||K", while seven empty ones add nothing to the event.
        for (std::size_t index = 6; index < call.args.size(); ++index) {
            extras += (index == 6 ? " " : "|") + text(index);
            anyExtra = anyExtra || !text(index).empty();
        }
        events.push_back(anyExtra ? event + extras : event);
    }
    return events;
}

/// A regular of level 7 at the table of the fourth room.
class AtTheFourthRoom : public Harness {
public:
    // The settings are stored before the app starts; room 3 is the fourth, counted from zero.
    // Calls made during the start are forgotten just before the table opens, so that the table's
    // own first event is kept.
    explicit AtTheFourthRoom(int target) : target(target) {
        engine::store().setInt("losing_score", target);
        engine::store().setInt("playerXLevel", 7);
        engine::store().setInt("selectedroom", 3);
        startAsRegular();
        java.forgetCalls();
        open("GameSceneTavrin");
    }

    const int target;

    // Usable only while the table is the current screen and has a match: the reference cast throws
    // std::bad_cast on another screen, and match() is null while the table moves into place. Copy
    // whatever must outlast the table.
    [[nodiscard]] const Game& match() const { return *dynamic_cast<GameSceneTavrin&>(screen()).match(); }

    /// The event as the table sends it in this room.
    [[nodiscard]] static std::string event(const std::string& action, const std::string& extras = "") {
        // The 7 is the playerXLevel stored by the constructor, so the two must change together.
        return "GAME_EVENT " + action + " " + Settings::getLevelName(3) + " 7" + (extras.empty() ? "" : " " + extras);
    }
    // Carries the target as its value where event() has the player's level.
    [[nodiscard]] std::string betScore() const {
        return "GAME_EVENT GAME_BET_SCORE " + Settings::getLevelName(3) + " " + std::to_string(target);
    }

    /// "ROUND_WON" when the human's side scored nothing below zero in the hand just scored.
    [[nodiscard]] std::string handOutcome() const {
        const Game& game = match();
        // Row 0 is the human's side. The row is that of the last scored hand, so call this after
        // the hand in question is scored and before the next one is.
        const int points = scoreRows(false, game.lastScoredHand(), game.bidsHistory, game.tricksHistory).at(0).points;
        return points >= 0 ? "ROUND_WON" : "ROUND_LOST";
    }
};

TEST(TableEvents, FollowTwoHandsFromTheFirstDealToTheExit) {
    AtTheFourthRoom game(500);
    TablePlayer player(game, {.bid = 4});
    ASSERT_TRUE(player.playUntil(Prompt::bid));
    // The score table and the settings are opened while the bid is awaited, so their events must
    // stand between ROUND_STARTED and the first pass or bid.
    game.tap("scoreButton");
    game.tap("btnContinue");
    game.step();
    game.tap("settingsButton");
    game.tap("btnbackToGame");
    ASSERT_TRUE(player.act());
    ASSERT_TRUE(player.playUntil(Prompt::card));
    // Going to the background saves the match. The event that announces it has an empty label,
    // hence the two spaces before the 7 in the list.
    game.background();
    game.foreground();
    ASSERT_TRUE(player.playHand());
    // Outcome and deal kind are copied before act() leaves the score table, because the next deal
    // sets a dealKind of its own.
    const std::string firstHand = game.handOutcome();
    const std::string firstDeal = game.match().dealKind;
    ASSERT_TRUE(player.act());
    // A second player with another bid takes over. The blind nil is bid before cards are passed,
    // so BID_NIL_BLIND precedes PASSCARDS_BUTTON_CLICK, the reverse of the first hand.
    ASSERT_TRUE(TablePlayer(game, {.bid = kBlindNil}).playUntil(Prompt::card));
    game.tap("exitButton");
    // Back closes the exit question and is reported as a cancel, so the question has to be opened
    // again for the real exit.
    game.pressBack();
    game.tap("exitButton");
    // Must be read before btnOk, which leaves the table and puts match() out of reach.
    const std::string secondDeal = game.match().dealKind;
    game.tap("btnOk");

    using Room = AtTheFourthRoom;
    EXPECT_THAT(tableEvents(game), ElementsAreArray(std::vector<std::string>{
                                       Room::event("GAME_STARTED"),
                                       game.betScore(),
                                       Room::event("ROUND_STARTED"),
                                       Room::event("SHOWSCORE_BUTTON_CLICK"),
                                       Room::event("SHOWSCORE_BUTTON_CLICK_ENDED"),
                                       Room::event("BACKTOGAMEFROMSCORE_BUTTON_CLICK"),
                                       Room::event("OPENSETTINGS_BUTTON_CLICK"),
                                       Room::event("OPENSETTINGS_BUTTON_CLICK_ENDED"),
                                       Room::event("BACKTOGAMEFROMSETTING_BUTTON_CLICK"),
                                       Room::event("PASSCARDS_BUTTON_CLICK"),
                                       Room::event("BID_4"),
                                       "GAME_EVENT GAME_SAVE_GAME_FROM_ENTERBACKGROUND  7",
                                       Room::event("GAME_SAVE_GAME"),
                                       Room::event("GAME_SAVE_GAME_ENDED"),
                                       // The first hand has no score summary.
                                       Room::event(firstHand, "||||||" + firstDeal),
                                       Room::event("BACKTOGAMEFROMSCORE_BUTTON_CLICK"),
                                       Room::event("ROUND_STARTED"),
                                       Room::event("BID_NIL_BLIND"),
                                       Room::event("PASSCARDS_BUTTON_CLICK"),
                                       Room::event("SHOWCONFIRM_BUTTON_CLICK"),
                                       Room::event("CANCELGAMEEXIT_BUTTON_CLICK"),
                                       Room::event("SHOWCONFIRM_BUTTON_CLICK"),
                                       Room::event("ROUND_EXIT", "||||||" + secondDeal),
                                       Room::event("GAME_EXIT"),
                                   }));
}

TEST(TableEvents, FollowAMatchResumedAtTheScoreTableToItsEnd) {
    AtTheFourthRoom game(150);
    TablePlayer player(game, {.bid = 2});
    ASSERT_TRUE(player.playHand());
    const std::string firstHand = game.handOutcome();
    const std::string firstDeal = game.match().dealKind;
    // A first hand that leaves no doubt who wins.
    game.background();
    SavedGameDocument document = readSavedGame().value();
    // Seats 1 and 3 are the human's side. Their 13 bid and 13 made are worth 130 points, with a
    // blind nil kept on top, while seats 0 and 2 bid 13, make none and lose 130.
    document.state.bidsHistory = {SeatRow{6, 13, 7, kBlindNil}};
    document.state.tricksHistory = {SeatRow{0, 13, 0, 0}};
    ASSERT_TRUE(writeSavedGame(document));
    // The recorded Java calls survive the restart, so the list below covers both runs and holds
    // GAME_STARTED twice.
    game.kill();
    game.start();
    // What the table has scored, taken as it reports the last hand, before it gives way to the result.
    struct Scored {
        History bids, tricks;
        std::string dealKind;
    };
    std::optional<Scored> last;
    game.java.onCall = [&](const engine::JavaCall& call) {
        // ROUND_STARTED matches as well; its copy is overwritten once ROUND_WON or ROUND_LOST
        // follows.
        if (call.method == "logEvent" && std::get<std::string>(call.args.at(1)).starts_with("ROUND_")) {
            last = {game.match().bidsHistory, game.match().tricksHistory, game.match().dealKind};
        }
    };
    ASSERT_TRUE(player.playMatch());
    // The callback refers to last, which is declared after game and so destroyed before it; it
    // must not run beyond this point.
    game.java.onCall = nullptr;
    ASSERT_TRUE(last.has_value());
    // One forged hand and one played. With any other count, hand index 1 below would not be the
    // last hand.
    ASSERT_EQ(last->tricks.size(), 2);
    const std::vector<int> totals = totalScores(false, 1, last->bids, last->tricks);
    // Runs the fields together without separators, as the table sends them; only the bars between
    // the sides divide the text.
    const auto row = [&](int side) {
        const ScoreRow hand = scoreRows(false, 1, last->bids, last->tricks).at(side);
        return "bid:" + std::to_string(hand.bid) + "made:" + std::to_string(hand.made) +
               "round_bags:" + std::to_string(hand.bags) + "bonus:" + std::to_string(hand.bonus) +
               "round_points:" + std::to_string(hand.points) + "bags:" + std::to_string(hand.carriedBags) +
               "bag_penalty:" + std::to_string(hand.penalty) + "score:" + std::to_string(totals.at(side));
    };
    const std::string secondHand =
        scoreRows(false, 1, last->bids, last->tricks).at(0).points >= 0 ? "ROUND_WON" : "ROUND_LOST";
    const std::string secondDeal = last->dealKind;
    // Equal totals count as a win for the human's side.
    const bool won = totals.at(0) >= totals.at(1);
    EXPECT_EQ(game.screenName(), won ? "WinScene" : "LoseScene");
    // The score board there shows the computer players that sat at the table.
    game.tap("btnScore");
    // The document was read before the restart, so this also checks that loading keeps each
    // computer player's picture.
    for (const int seat : kBotSeats) {
        EXPECT_TRUE(game.findPicture(avatarPictures.at(document.table.botPictureIndexes.at(seat)))) << seat;
    }

    using Room = AtTheFourthRoom;
    EXPECT_THAT(
        tableEvents(game),
        ElementsAreArray(std::vector<std::string>{
            Room::event("GAME_STARTED"),
            game.betScore(),
            Room::event("ROUND_STARTED"),
            Room::event("PASSCARDS_BUTTON_CLICK"),
            Room::event("BID_2"),
            Room::event(firstHand, "||||||" + firstDeal),
            "GAME_EVENT GAME_SAVE_GAME_FROM_ENTERBACKGROUND  7",
            Room::event("GAME_SAVE_GAME"),
            Room::event("GAME_SAVE_GAME_ENDED"),
            Room::event("GAME_STARTED"),
            game.betScore(),
            // The hand had been scored: the next is dealt at once, and the load is not reported as ended.
            Room::event("GAME_LOAD_SAVED_GAME"),
            Room::event("ROUND_STARTED"),
            Room::event("PASSCARDS_BUTTON_CLICK"),
            Room::event("BID_2"),
            Room::event(secondHand, row(0) + "|" + row(1) + "|-|-|-|-|" + secondDeal),
            Room::event(won ? "GAME_WON" : "GAME_LOST", "score:" + std::to_string(totals.at(0)) + "|score:" +
                                                            std::to_string(totals.at(1)) + "|-|-|-|-|" + secondDeal),
        }));
}

// Sent to the background while it moves into place, the table deals its new match there and then and keeps it; a
// saved match it leaves in its file, to be read once the table is in place.
TEST(TableEvents, ABackgroundWhileTheTableOpensReportsTheDealItMakesOrTheMatchItLeaves) {
    using Room = AtTheFourthRoom;
    // The two cases differ in when the match comes into being: a new one is dealt by the
    // background call itself, a saved one is loaded afterwards.
    for (const bool resumed : {false, true}) {
        SCOPED_TRACE(resumed ? "resumed" : "new");
        Harness game;
        engine::store().setInt("playerXLevel", 7);
        engine::store().setInt("selectedroom", 3);
        game.startAsRegular();
        TablePlayer player(game);
        if (resumed) {
            // This first run only leaves a saved match behind; its calls are forgotten before the
            // launch that is tested.
            game.open("GameSceneTavrin");
            game.background();
            game.kill();
            game.java.forgetCalls();
            game.launch();
            ASSERT_TRUE(game.waitUntil([&] { return player.table() != nullptr; }));
        } else {
            game.java.forgetCalls();
            Operations::ImageFileAdd("game-1.plist");
            game.navigator().openTable();
        }
        game.step();
        // Guards the setup: with a match already present, the background call would only test an
        // ordinary save.
        ASSERT_EQ(player.table()->match(), nullptr);
        game.background();
        game.foreground();
        game.wait(1);

        std::vector<std::string> expected{Room::event("GAME_STARTED"),
                                          "GAME_EVENT GAME_BET_SCORE " + Settings::getLevelName(3) + " 150",
                                          "GAME_EVENT GAME_SAVE_GAME_FROM_ENTERBACKGROUND  7"};
        // Resumed, the save finds no round, and the load that follows is reported as ended because
        // no hand had been scored yet. New, ROUND_STARTED comes first, since a deal must exist
        // before it can be saved.
        const std::vector<std::string> rest =
            resumed ? std::vector<std::string>{Room::event("GAME_SAVE_GAME"), Room::event("GAME_SAVE_GAME_ROUND_NULL"),
                                               Room::event("GAME_LOAD_SAVED_GAME"),
                                               Room::event("GAME_LOAD_SAVED_GAME_ENDED")}
                    : std::vector<std::string>{Room::event("ROUND_STARTED"), Room::event("GAME_SAVE_GAME"),
                                               Room::event("GAME_SAVE_GAME_ENDED")};
        expected.insert(expected.end(), rest.begin(), rest.end());
        EXPECT_THAT(tableEvents(game), ElementsAreArray(expected));
    }
}

}  // namespace
}  // namespace spades::test

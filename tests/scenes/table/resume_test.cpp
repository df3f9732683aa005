#include <filesystem>

#include "scenes/table/table_fixture.h"
#include "services/core/file_storage.h"

namespace spades::test {
namespace {

/// Every card of the hand so far, in playing order.
std::vector<std::string> playedCards(const SavedGameDocument& document) {
    std::vector<std::string> cards;
    const auto note = [&](const Card& card) { cards.push_back(std::to_string(card.ownerSeat) + card.shorthand()); };
    for (const Round& trick : document.state.rounds) std::ranges::for_each(trick.cards, note);
    std::ranges::for_each(document.currentTrick, note);
    return cards;
}

/// What the file would hold at each frame of a hand at which anything in the match, or the table's phase, has changed.
std::vector<std::string> savesOfAHand(Seated& game, TablePlayer& player) {
    std::vector<std::string> saves;
    std::pair<std::string, Phase> last;
    EXPECT_TRUE(player.playUntil([&] {
        const std::pair now{printSavedGame(game.match().save()), game.table().phase()};
        if (std::exchange(last, now) != now) {
            game.screen().enterBackground();
            saves.push_back(savedGameFile::read());
        }
        return now.second == Phase::betweenHands;
    }));
    return saves;
}

void expectPlayGoesOnFrom(const std::string& text, Seated& game, TablePlayer& player, int leader) {
    const SavedGameDocument saved = parseSavedGame(text).value();
    game.kill();
    ASSERT_TRUE(savedGameFile::write(text));
    game.java.forgetCalls();
    game.start();
    ASSERT_EQ(game.screenName(), "GameSceneTavrin");
    EXPECT_EQ(savedGameFile::read(), "{}");
    const Game& match = game.match();

    if (saved.state.handIsScored()) {
        EXPECT_EQ(match.handCount, saved.state.handCount + 1);
        EXPECT_EQ(match.tricksHistory, saved.state.tricksHistory);
        EXPECT_EQ(match.firstPlayer, seatAfter(leader));
        return;
    }

    ASSERT_TRUE(player.playUntil([&] {
        if (player.prompt() == Prompt::card) {
            EXPECT_EQ(player.trick().size(), match.currentTrick.size());
            EXPECT_EQ(player.hand().size(), game.cardsHeld());
        }
        return game.table().phase() == Phase::betweenHands;
    }));
    EXPECT_EQ(match.handLeader, leader);
    EXPECT_EQ(match.handCount, saved.state.handCount);
    expectSoundHand(match);
    EXPECT_EQ(game.eventCount("ROUND_WON") + game.eventCount("ROUND_LOST"), 1);
    if (saved.state.trickNumber > 0) {
        EXPECT_EQ(match.bidsHistory.back(), saved.state.handBids);
    }
    std::vector<std::string> cards = playedCards(match.save());
    cards.resize(playedCards(saved).size());
    EXPECT_EQ(cards, playedCards(saved));
}

TEST(SaveAnywhere, InTheFirstHandOfAPartnership) {
    Seated game({{"game_speed", 7}});
    const std::vector<std::string> saves = savesOfAHand(game, game.player);
    EXPECT_GT(saves.size(), 70);
    for (std::size_t i = 0; i < saves.size() && !HasFailure(); ++i) {
        SCOPED_TRACE(i);
        expectPlayGoesOnFrom(saves[i], game, game.player, kHumanSeat);
    }
}

TEST(SaveAnywhere, InALaterSoloHandWithABlindNil) {
    Seated game({{"game_speed", 7}, {"isSingleMode", 1}, {"trumps", 2}}, {.frameSize = kLandscape, .seed = 3});
    ASSERT_TRUE(game.player.playHand() && game.player.playHand() && game.player.act());
    TablePlayer daredevil(game, {.bid = kBlindNil});
    const std::vector<std::string> saves = savesOfAHand(game, daredevil);
    for (std::size_t i = 0; i < saves.size() && !HasFailure(); ++i) {
        SCOPED_TRACE(i);
        expectPlayGoesOnFrom(saves[i], game, daredevil, kTopSeat);
    }
}

TEST(Resume, BringsBackTheSameTableOnceAndForFree) {
    Seated game;
    ASSERT_TRUE(game.player.playHand() && game.playUntilSomeAreGrey());
    const auto look = [&] {
        return std::tuple{game.textOf("playerBox1/pbx_lblName"),
                          game.scoreOf(kLeftSeat),
                          game.textOf("roundNumberLabel"),
                          game.textOf("lblTotalScoreRedTeam"),
                          game.player.playable().size(),
                          game.player.trick().size(),
                          settings().coin.get()};
    };
    const auto before = look();
    game.resumeWith([](SavedGameDocument& saved) { saved.table.watchSeeLeft = 0; });
    EXPECT_EQ(look(), before);
    EXPECT_TRUE(game.shows("watchVideoButton"));
    EXPECT_FALSE(game.shows("playedCardsButton"));
    EXPECT_EQ(game.eventCount("GAME_LOAD_SAVED_GAME_ENDED"), 1);

    game.kill();
    game.start();
    EXPECT_EQ(game.screenName(), "MainMenuScene");
}

TEST(Resume, ADamagedMatchEndsOnTheMainMenu) {
    const std::function<void(SavedGameDocument&)> damages[] = {
        [](SavedGameDocument& saved) { saved.table.botPictureIndexes[1] = kAvatarCount; },
        [](SavedGameDocument& saved) { saved.seats[kLeftSeat].hand.clear(); },
    };
    for (const auto& damage : damages) {
        Seated game;
        game.resumeWith(damage);
        EXPECT_TRUE(game.waitFor("MainMenuScene"));
        EXPECT_EQ(game.eventCount("GAME_LOAD_SAVED_GAME_ERROR_HANDNONE"), 1);
        EXPECT_EQ(savedGameFile::read(), "{}");
    }
}

TEST(Save, IsReportedAsEndedOnlyWhenItWasWritten) {
    Seated game;
    const std::string path = FileOperation::pathOf(savedGameFile::kName);
    std::filesystem::remove(path);
    std::filesystem::create_directories(path + "/in the way");
    game.background();
    EXPECT_EQ(game.eventCount("GAME_SAVE_GAME"), 1);
    EXPECT_EQ(game.eventCount("GAME_SAVE_GAME_ENDED"), 0);

    std::filesystem::remove_all(path);
    game.foreground();
    game.background();
    EXPECT_EQ(game.eventCount("GAME_SAVE_GAME_ENDED"), 1);
}

TEST(Save, LeavesTheFileAloneWhileAResumedTableIsOpening) {
    Seated game;
    game.background();
    const std::string saved = savedGameFile::read();
    game.kill();
    game.launch();
    ASSERT_TRUE(game.waitUntil([&] { return game.player.table() != nullptr; }));
    game.background();
    EXPECT_EQ(game.eventCount("GAME_SAVE_GAME_ROUND_NULL"), 1);
    EXPECT_EQ(savedGameFile::read(), saved);
}

}  // namespace
}  // namespace spades::test

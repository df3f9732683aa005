/*
 * Plays whole matches on a simulated table while a referee object keeps its own account of them.
 * The parameterized test draws rules and a player history, builds the table and then the referee
 * from them, and runs judgeHand until the match is over or reaches its hand limit. Within a hand
 * the table moves step by step, and the state it announces next decides whether a card, a finished
 * trick or nothing is compared. The options live in shared settings, so they have to be drawn
 * before either object is built.
 */
#include <cstdlib>

#include "match/referee.h"
#include "services/core/operations.h"
#include "support/match/blind_table.h"
#include "support/match/match_fixture.h"

namespace spades::test {
namespace {

using Next = BlindTable::Next;

constexpr int kBiddingModes = 3;
constexpr int kMostHandsPerMatch = 30;

/// Set SPADES_SELF_PLAY_HANDS for a longer run.
int handsInAll() {
    const char* wanted = std::getenv("SPADES_SELF_PLAY_HANDS");
    return wanted ? std::stoi(wanted) : 5400;
}

int draw(int low, int high) {
    return Operations::getRandomNumber(low, high);
}

Referee::Hands handsOf(const Game& game) {
    Referee::Hands hands;
    for (const Player* player : game.players) {
        for (const Card* card : player->hand) hands[player->seat].emplace(card->suit, card->value);
    }
    return hands;
}

/// Any rules, and a history that leads to any kind of deal.
void drawOptions() {
    settings().nilbid.set(draw(0, 3) > 0);
    settings().bagsPenalty.set(draw(0, 3) > 0);
    settings().overtrick.set(draw(-1, 1));
    settings().nilpoint.set(50 * draw(1, 2));
    // Tied to the nil value, so it is 100 or 200; the referee is constructed with the plain nil
    // value alone.
    settings().blindnilpoint.set(2 * settings().nilpoint.get());
    settings().losing_score.set(draw(0, 1) == 0 ? 150 : 500);
    settings().isFirstGame = draw(0, 9) == 0;
    Settings::setNumberOfGamesPlayed(draw(0, 2));
}

/// From the deal to the score.
void judgeHand(BlindTable& table, Referee& referee) {
    const Game& game = table.game();
    ASSERT_TRUE(referee.deal(handsOf(game))) << game.dealKind;
    table.playUntil(Next::land);
    // A bot may bid from 0, which is a nil, up to 13. A bid of 14 would be a blind nil and fails
    // here.
    for (const int seat : kBotSeats) ASSERT_THAT(game.handBids[seat], testing::AllOf(testing::Ge(0), testing::Le(13)));

    while (table.next != Next::endHand) {
        table.step();
        ASSERT_FALSE(table.botHadNoCard);
        ASSERT_NE(table.next, Next::nothing);
        ASSERT_EQ(game.deck->stock.size() + game.deck->drawnCards.size(), 52U);
        if (table.next == Next::land) {
            const Card& card = *game.currentTrick.back();
            ASSERT_TRUE(referee.play(card.ownerSeat, {card.suit, card.value}));
        } else if (table.next == Next::gather) {
            ASSERT_EQ(game.rounds.back().taker, referee.closeTrick());
            ASSERT_EQ(handsOf(game), referee.hands);
        }
    }
    ASSERT_TRUE(game.deck->checkDeck());
    ASSERT_EQ(game.tricksTaken, referee.tricks);

    // The loop ends with endHand still pending, so the step after this line is the one that scores
    // the game's hand.
    referee.score(game.handBids);
    table.step();
    ASSERT_EQ(game.totals(), referee.totals);
    const int best = std::ranges::max(referee.totals);
    ASSERT_EQ(table.lastResult.gameOver, best >= settings().settingLosingScore());
    // A shared best total counts as a win for the human side, which is index 3 in a solo match and
    // 0 in a partnership.
    ASSERT_EQ(table.lastResult.won, table.lastResult.gameOver && referee.totals[game.solo ? 3 : 0] == best);
}

class SelfPlay : public MatchFixture, public testing::WithParamInterface<enumPlayerType> {};

TEST_P(SelfPlay, TheRefereeFindsNothingWrongInAnyVariantOrBiddingMode) {
    constexpr int kCombinations = kTrumpVariantCount * kBiddingModes;
    std::set<std::string> dealKinds;
    // Adding 2 rounds the share up for three bot kinds: 5400 hands give 1800 to a kind, and a
    // single hand still gives 1.
    int handsLeft = (handsInAll() + 2) / static_cast<int>(kBotKinds.size());
    // A small hand count cannot shorten the sweep over variants and modes. A match under way also
    // ignores the count, so handsLeft may drop below zero.
    for (int match = 0; handsLeft > 0 || match < kCombinations; ++match) {
        const int variant = match % kTrumpVariantCount;
        settings().settingTrumps(static_cast<Trumps>(variant));
        settings().settingBiddingMode(static_cast<Settings::enumSettingBiddingMode>(match / 6 % kBiddingModes));
        drawOptions();
        BlindTable table(GetParam());
        Referee referee({variant, table.game().solo, settings().nilpoint.get(), settings().overtrick.get(),
                         settings().bagsPenalty.get()});

        for (int hand = 0; hand < kMostHandsPerMatch && !table.lastResult.gameOver; ++hand, --handsLeft) {
            dealKinds.insert(table.game().dealKind);
            // A failed ASSERT leaves judgeHand alone, so this wrapper is what stops the test.
            ASSERT_NO_FATAL_FAILURE(judgeHand(table, referee)) << "match " << match << ", hand " << hand;
            Settings::setNumberOfGamesWon(draw(0, 4));
            // judgeHand starts by reading full hands, so this step has to bring the next deal.
            table.step();
        }
    }
    EXPECT_EQ(dealKinds.size(), 4U);
}

std::string strategyName(const testing::TestParamInfo<enumPlayerType>& each) {
    return std::array{"First", "Second", "Solo"}[each.index];
}

INSTANTIATE_TEST_SUITE_P(EachStrategy, SelfPlay, testing::ValuesIn(kBotKinds), strategyName);

}  // namespace
}  // namespace spades::test

/*
 * Drives the game model without a screen and compares its state, and the reports it sends to the
 * table, with hand-worked results. Most tests place a position in a BotMatch, make one or two
 * calls on its Game and read the fields back. RecordingTable stands in for the drawn table and
 * turns callbacks into short strings, so a test can check both which reports came and in what
 * order. Stubborn replaces the thinking bot where a test needs a fixed bid or an illegal card.
 * Since the reports pile up until take() is called, a test that cares about one step empties them
 * before it.
 */
#include <fmt/core.h>

#include "support/match/match_fixture.h"
#include "support/match/position.h"

namespace spades::test {
namespace {

using testing::ElementsAre;
constexpr enumPlayerType kBots = enumPlayerType::ruleBased1;

// Flags such as spadesBrokenPending and botHadNoCard are not strings in this list: tests read them
// straight from the delegate, and take() leaves them as they are.
class RecordingTable final : public BotDelegate {
public:
    /// The reports since the last call.
    std::vector<std::string> take() { return std::exchange(calls_, {}); }

    // Seat, card and trick number go into the text, for example "seat 0 played D5 to trick 1". The
    // player pointer and the instant flag are dropped, so no test here can tell them apart.
    void botPlayedCard(int seat, Player* /*player*/, Card* card, int trickNumber, bool /*instant*/) override {
        calls_.push_back(fmt::format("seat {} played {} to trick {}", seat, textOf(card), trickNumber));
    }
    void printDeck(bool /*deal*/, bool /*clearOld*/, bool /*faceUp*/) override { calls_.emplace_back("lay out"); }
    void roundEnded() override { calls_.emplace_back("gather"); }
    void MakeCardsMoveAvailable(bool lock) override { calls_.emplace_back(lock ? "lock" : "unlock"); }
    void PlaceCardsWhenNewOrientation(float /*unused*/) override { calls_.emplace_back("place"); }
    void getReadyForPlayer(bool ready) override { calls_.emplace_back(ready ? "ready" : "not ready"); }
    void setPlayerShadow(int seat, bool shaded) override {
        calls_.push_back(fmt::format("{} {}", shaded ? "shade" : "light", seat));
    }
    void hintOperations(bool start) override { calls_.emplace_back(start ? "hints on" : "hints off"); }
    void clearCardHint() override { calls_.emplace_back("clear hint"); }

private:
    std::vector<std::string> calls_;
};

/// Offers its first card whatever the rules say, then its last.
class Stubborn final : public Player {
public:
    Stubborn() : Player("Stubborn", 0, enumPlayerType::ruleBased1) {}

    int bid = 0;
    // One entry for each request made while cards were held. A refused card shows up as a second
    // entry for the same turn.
    std::vector<std::string> handsSeen;

    [[nodiscard]] bool setDebug() const override { return false; }
    [[nodiscard]] int Bid() const override { return bid; }
    Card* humanPlayedCard(int /*index*/) override { return nullptr; }
    // The hand is noted before the card leaves it, so the next entry shows whether the game gave a
    // refused card back. The count runs over the object's whole life: only the very first request
    // gets the front card, and later turns get the back one.
    Card* performAction(const Cards& /*stock*/, const Cards& /*table*/) override {
        // Null is how a seat tells the game that it has nothing to play.
        if (hand.empty()) return nullptr;
        handsSeen.push_back(textOf(hand));
        Card* card = handsSeen.size() == 1 ? hand.front() : hand.back();
        std::erase(hand, card);
        return card;
    }
};

class Turns : public MatchFixture {
protected:
    // One table serves all the matches of a test, so flags raised on it in one match can still be
    // seen when the next begins.
    RecordingTable table;
};

TEST_F(Turns, Legality) {
    struct Case {
        const char* why;
        Position position;
        const char* card;
        bool legal;
        bool breaksSpades = false;
    };
    // The first string of a position is the hand and the second the cards already on the table. An
    // empty table makes the seat the leader.
    const Case cases[] = {
        {"any side card may be led", {"H4 S9"}, "H4", true},
        {"no spade lead before they are broken", {"H4 S9"}, "S9", false},
        {"but after", {.hand = "H4 S9", .spadesBroken = true}, "S9", true},
        {"or with nothing else", {"S4 S9"}, "S9", true},
        {"following suit", {"D2 H4 S9", "HK"}, "H4", true},
        {"no discard while one can follow", {"D2 H4 S9", "HK"}, "D2", false},
        {"and no ruff", {"D2 H4 S9", "HK"}, "S9", false},
        {"a discard when void", {"D2 S9", "HK"}, "D2", true},
        {"a ruff when void", {"D2 S9", "HK"}, "S9", true, true},
        {"a promoted deuce is no heart", {.hand = "D3 S13", .table = "HK", .trumps = Trumps::fourTwos}, "D3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        BotMatch match(kBots, c.position, &table);
        // With true as the last argument the call only asks, so spadesBroken must stay as it was.
        // The same question with false may then record the break. Asking in the other order would
        // hide a dry run that changes the state.
        EXPECT_EQ(match.game.checkRound(cardOf(c.card), 1, true), c.legal);
        EXPECT_EQ(match.game.spadesBroken, c.position.spadesBroken);
        EXPECT_EQ(match.game.checkRound(cardOf(c.card), 1, false), c.legal);
        // Only the ruff from a hand void in the led suit changes the flag. Leading S9 from nothing
        // but spades is legal, yet this call does not break them; continueRound does that for a
        // leader.
        EXPECT_EQ(match.game.spadesBroken, c.position.spadesBroken || c.breaksSpades);
        EXPECT_EQ(table.spadesBrokenPending, c.breaksSpades);
    }
}

TEST_F(Turns, Takers) {
    // The number is the winning place within the trick, not a seat. "D3 HA CA D2" gives 0 because
    // aces of other suits do not beat the led diamond. The last two tricks rank S14 over S13 and
    // S13 over the ace of spades.
    const std::pair<const char*, int> cases[] = {
        {"H9 HK H2 HQ", 1}, {"D3 HA CA D2", 0},  {"HA S2 S9 HK", 2},   {"HA S9 S2 HK", 1},
        {"S3 HA S2 S4", 3}, {"C4 S13 SA CA", 1}, {"C4 S13 SA S14", 3},
    };
    for (const auto& [trick, position] : cases) {
        BotMatch match(kBots);
        const LooseCards cards(trick);
        match.game.currentTrick = cards.cards;
        // Seat 2 leads, so places wrap round the table: place 1 is seat 3, place 2 is (2 + 2) % 4
        // = seat 0 and place 3 is seat 1.
        EXPECT_EQ(match.game.findTaker(2), (2 + position) % 4) << trick;
    }
}

TEST_F(Turns, ALeaderDownToSpadesBreaksThemAndTheTableShowsThatOnce) {
    for (const bool shown : {false, true}) {
        BotMatch match(kBots, {.hand = "S4 S9", .seat = kHumanSeat}, &table);
        // Stands for a table that has already played the animation. Spades still break in the
        // model, but no second showing may be queued.
        table.spadesAnimationShown = shown;
        match.game.continueRound();
        EXPECT_TRUE(match.game.spadesBroken);
        EXPECT_EQ(table.spadesBrokenPending, !shown);
    }

    // The same two spades behind a led diamond. This seat is void and will have to ruff, but
    // spades stay unbroken until that card is really played.
    BotMatch follower(kBots, {.hand = "S4 S9", .table = "D5", .seat = kHumanSeat}, &table);
    table.spadesBrokenPending = false;
    follower.game.continueRound();
    EXPECT_FALSE(follower.game.spadesBroken) << "only its card breaks them";
    EXPECT_FALSE(table.spadesBrokenPending);
}

TEST_F(Turns, TheLookupsOutsidePlayAndTheDebugLine) {
    const BotMatch match(kBots, {.hand = "H4", .table = "D5 S13", .trumps = Trumps::jokers});
    // A suit value outside the four must still give usable numbers: a full suit of 13 that starts
    // at the two.
    EXPECT_EQ(match.game.getCountOfSuit(kNoSuit), 13);
    EXPECT_EQ(match.game.getStartOfSuit(kNoSuit), kTwo);

    testing::internal::CaptureStdout();
    // Numbering starts at the given seat and wraps, so the second card after seat 3 belongs to
    // seat 0. The comparison is exact, down to the space before the line end.
    match.game.printRound(3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "R->>3: ->>3: 5 karo , 0: A+ maça , \n");
}

TEST_F(Turns, ANewHandClearsTheLastAndPassesTheLeadOn) {
    BotMatch match(kBots, {.hand = "H4 S9", .table = "D5", .tricks = {1, 2, 0, 0}, .spadesBroken = true}, &table);
    Game& game = match.game;
    // These fields are filled with leftovers first, so that the zeros and empty lists checked
    // below prove a reset and not just a fresh object.
    game.rounds.resize(2);
    game.playedCount = 3;
    game.overtricks = {1, 1, 1, 1};
    game.teamBags = game.teamHandScore = {2, 2};
    game.handLeader = 2;
    table.spadesBrokenPending = table.spadesAnimationShown = true;

    game.playNewGame(false);
    // The lead moves from seat 2 to seat 3. A turnInTrick of -1 means that nobody has been asked
    // yet.
    EXPECT_EQ(std::tuple(game.handLeader, game.firstPlayer, game.trickNumber, game.turnInTrick, game.playedCount),
              std::tuple(3, 3, 0, -1, 0));
    EXPECT_FALSE(game.spadesBroken || table.spadesBrokenPending || table.spadesAnimationShown);
    EXPECT_TRUE(game.currentTrick.empty() && game.rounds.empty());
    EXPECT_EQ(game.tricksTaken, (SeatRow{}));
    EXPECT_EQ(game.overtricks, (SeatRow{}));
    EXPECT_THAT(game.handBids, testing::Each(kNoBid));
    EXPECT_EQ(game.teamBags, (TeamRow{}));
    EXPECT_EQ(game.teamHandScore, (TeamRow{}));
    EXPECT_EQ(game.handCount, 1);
    EXPECT_EQ(table.humanSeatPlayer, game.players[kHumanSeat]);
    for (const Player* player : game.players) {
        EXPECT_EQ(player->hand.size(), 13U);
        EXPECT_EQ(std::tuple(player->playerBid, player->partnerBid, player->nextPlayerBid, player->previousPlayerBid),
                  std::tuple(kNoBid, kNoBid, kNoBid, kNoBid));
    }

    // Without a deal the stock is left as it is, all 52 cards of it once a hand has been played out.
    for (Player* player : game.players) {
        // Four hands of 13 go back, which makes the stock whole again before the second call.
        for (Card* card : player->hand) match.deck.restockDeck(card);
        player->clearHand();
    }
    const Cards stock = match.deck.stock;
    game.playNewGame(true);
    EXPECT_EQ(match.deck.stock, stock);
    for (const Player* player : game.players) EXPECT_TRUE(player->hand.empty());
    // The lead wraps from seat 3 to seat 0, and the hand is counted although nothing was dealt.
    EXPECT_EQ(std::tuple(game.handLeader, game.firstPlayer, game.handCount), std::tuple(0, 0, 2));
}

TEST_F(Turns, AResumedTurnAsksTheSeatThatTheSavedCountNames) {
    BotMatch match(kBots, {.hand = "H4 C9", .table = "D5 D9 DK"}, &table);
    Game& game = match.game;
    // Seat 2 led and three cards lie on the table, so the one to ask is seat (2 + 3) % 4 = 1.
    ASSERT_EQ(std::pair(game.firstPlayer, game.turnInTrick), std::pair(2, 3));
    game.playNextHand(true);
    // The bot may discard either H4 or C9. Neither can beat the diamonds, so the pattern leaves
    // the card open and the taker is certain.
    EXPECT_THAT(table.take(), ElementsAre("light 1", "clear hint", "hints off",
                                          testing::MatchesRegex("seat 1 played .+ to trick 1")));
    game.playNextHand(true);
    EXPECT_THAT(table.take(), ElementsAre("gather")) << "four cards close the trick";
    EXPECT_EQ(game.trickNumber, 2);
    // DK is the third card of a trick led by seat 2, which makes the taker (2 + 2) % 4 = 0.
    EXPECT_EQ(game.tricksTaken, (SeatRow{1, 0, 0, 0}));
    EXPECT_EQ(game.players[0]->getPoints(), 1) << "the taker's, not the leader's";
    EXPECT_EQ(game.players[2]->getPoints(), 0);
    EXPECT_EQ(std::pair(game.rounds.at(0).firstPlayer, game.rounds.at(0).taker), std::pair(2, 0));
}

TEST_F(Turns, OneTrickStepByStep) {
    Spades driver;
    driver.playTheGame(&table, false);
    Game& game = *driver.game;
    game.initNewGame(true, true);
    ASSERT_TRUE(game.getPredefinedHand(0));  // a suit each; the human has the spades
    for (Player* player : game.players) {
        player->beforeGameStart(game);
        player->playerBid = 3;
    }
    game.neighboursBid();
    EXPECT_FALSE(game.playHumanCard(cardOf("S2"))) << "play has not begun";

    // The first step only hands the turn to the human at seat 3: cards are unlocked and hints go
    // on, and play then waits for playHumanCard.
    game.playNextHand(false);
    EXPECT_THAT(table.take(), ElementsAre("gather", "light 3", "unlock", "place", "clear hint", "hints on", "ready"));
    game.playNextHand(false);
    EXPECT_THAT(table.take(), ElementsAre()) << "nothing has landed";
    EXPECT_FALSE(game.playHumanCard(cardOf("H2"))) << "not held";
    // Set to something other than zero so that the accepted card can be seen to start the count
    // again.
    game.playedCount = 2;
    // S2 may lead although spades are unbroken, because this hand holds no other suit.
    EXPECT_TRUE(game.playHumanCard(cardOf("S2")));
    EXPECT_EQ(game.playedCount, 0);
    // S3 is in the hand, so the refusal comes from the turn being used up and not from the card.
    EXPECT_FALSE(game.playHumanCard(cardOf("S3"))) << "a second card";

    game.playNextHand(false);
    EXPECT_THAT(table.take(), ElementsAre("light 0", "clear hint", "hints off",
                                          testing::MatchesRegex("seat 0 played D.+ to trick 1")));
    // Seats 1 and 2 complete the trick. Their reports are thrown away so that the closing step is
    // checked alone.
    game.playNextHand(false);
    game.playNextHand(false);
    table.take();
    game.playNextHand(false);

    EXPECT_THAT(table.take(), ElementsAre("gather"));
    EXPECT_EQ(game.trickNumber, 2);
    EXPECT_EQ(game.tricksTaken, (SeatRow{0, 0, 0, 1}));
    EXPECT_EQ(game.players[kHumanSeat]->getPoints(), 1);
    EXPECT_EQ(table.lastTrickPoints, 1);
    ASSERT_EQ(game.rounds.size(), 1U);
    EXPECT_EQ(textOf(game.rounds[0].cards.data()), "S2");

    const BotTrackingState known = game.players[1]->saveTracking().value();
    // Seat 0 answered a spade with a diamond, so seat 1 now knows it to be void in spades. That
    // diamond also leaves the unplayed ones at 12.
    EXPECT_FALSE(known.playerSuits[0][kSpades]);
    EXPECT_EQ(known.unplayedValues[kDiamonds].size(), 12U);
    EXPECT_EQ(known.unplayedValues[kSpades].size(), 13U) << "the bots are not told of the human's card";
}

class StubbornTable : public Turns {
protected:
    // The order of these members matters: the game is given the deck and pointers to the seats, so
    // both must be built before it and destroyed after it.
    Deck deck;
    std::array<Stubborn, kSeats> seats;
    Game game{deck, {&seats[0], &seats[1], &seats[2], &seats[3]}, &table};
};

TEST_F(StubbornTable, ARefusedCardGoesBackInItsPlaceAndASeatWithoutCardsStopsPlay) {
    const LooseCards hand("D2 C5 H7");
    const LooseCards led("HK");
    seats[1].hand = hand.cards;
    game.currentTrick = led.cards;
    game.playNextHand(false);
    // D2 is refused because H7 can follow the king. Had it gone back at the end of the hand, the
    // second entry would read "C5 H7 D2" and the last card offered would be D2 again.
    EXPECT_THAT(seats[1].handsSeen, ElementsAre("D2 C5 H7", "D2 C5 H7"));
    EXPECT_EQ(textOf(game.currentTrick), "HK H7");
    EXPECT_FALSE(table.botHadNoCard);

    table.take();
    // Seat 2 holds nothing, so its turn is announced but no played card is reported.
    game.playNextHand(false);
    EXPECT_TRUE(table.botHadNoCard);
    EXPECT_THAT(table.take(), ElementsAre("light 2", "clear hint", "hints off"));
}

TEST_F(StubbornTable, WithoutAScreenPartnersBidNoMoreThanThirteenTogether) {
    struct Case {
        bool solo;
        SeatRow wanted;
        int humanBid;
        SeatRow expected;
    };
    // Seats 0 and 2 are partners, as are 1 and 3. In the first case 8 + 7 passes 13, so seat 2
    // drops to 5, and 9 + 6 takes seat 3 down to 4. In the second the human's 10 stands and seat 1
    // is left with 3, while a blind nil takes nothing from its partner's 7. Solo play has no such
    // limit.
    const Case cases[] = {
        {false, {8, 9, 7, 6}, kNoBid, {8, 9, 5, 4}},
        {false, {kBlindNil, 9, 7, 6}, 10, {kBlindNil, 3, 7, 10}},
        {true, {8, 9, 7, 6}, kNoBid, {8, 9, 7, 6}},
    };
    for (const Case& c : cases) {
        game.solo = c.solo;
        game.playNewGame(true);
        for (const int seat : kAllSeats) seats[seat].bid = c.wanted[seat];
        // Given after playNewGame because a new hand leaves playerBid at kNoBid. A bid already
        // present wins over the seat's own wish: 10 is kept, not 6.
        seats[kHumanSeat].playerBid = c.humanBid;
        EXPECT_FALSE(game.playNewGameOldFashion(false)) << "nobody holds a card";
        EXPECT_EQ(game.handBids, c.expected);
        EXPECT_EQ(seats[1].partnerBid, c.expected[3]);
        EXPECT_EQ(seats[1].nextPlayerBid, c.expected[2]);
        EXPECT_EQ(seats[1].previousPlayerBid, c.expected[0]);
        EXPECT_TRUE(game.tricksHistory.empty());
    }
}

TEST_F(StubbornTable, WithoutAScreenALeaderDownToSpadesBreaksThem) {
    const LooseCards cards("S2 D2 D3 D4");
    // One card each, S2 to the leader. That is enough for a single trick, which the led spade wins
    // against three diamonds.
    for (const int seat : kAllSeats) seats[seat].addToHand(cards.cards[seat]);
    game.firstPlayer = 0;
    EXPECT_FALSE(game.playNewGameOldFashion(false)) << "the second trick finds no cards";
    EXPECT_TRUE(game.spadesBroken);
    EXPECT_EQ(game.tricksTaken, (SeatRow{1, 0, 0, 0}));
}

TEST_F(Turns, AMatchWithoutAScreenEndsEvenWhenNobodyCanWin) {
    BotMatch winnable(kBots);
    EXPECT_TRUE(winnable.game.playNewGameOldFashion(true).value().gameOver);

    // A score out of reach within the permitted hands. The match must then stop by the count of
    // hands and still return a result, with gameOver false.
    settings().losing_score.set(1'000'000);
    BotMatch endless(kBots);
    EXPECT_FALSE(endless.game.playNewGameOldFashion(true).value().gameOver);
    EXPECT_EQ(endless.game.handCount, Game::kMostUnattendedHands);
}

}  // namespace
}  // namespace spades::test

#pragma once

#include <optional>
#include <string>

#include "model/bot_delegate.h"
#include "model/deck.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/saved_game.h"
#include "model/scoring.h"

namespace spades {

enum class RunMode {
    normal,
    /// The copy of a match in which a hint is worked out. It changes nothing that is stored.
    shadow,
};

/// Where a restored match goes on.
enum class ResumePoint {
    /// Run the bidding on from `nextBidder`. The bids made are kept, but not yet shared.
    bidding,
    /// Show `currentTrick`, which may hold four cards, then call `playNextHand(true)` once.
    play,
    /// All thirteen tricks are credited, but the hand has not been scored.
    handEnd,
    /// The hand has been scored: deal the next.
    nextHand,
};

/// One match in progress. It owns neither its deck nor its seats: the match driver does.
///
/// The table drives a hand like this:
///   1. `playNewGame` deals. The table sets each seat's `playerBid`, from `firstPlayer` on, then calls `neighboursBid`.
///   2. `playNextHand` starts the first trick, and is called again whenever a card has landed. A computer seat's card
///      is announced by `BotDelegate::botPlayedCard`; the human's is handed in through `playHumanCard`.
///   3. After `BotDelegate::roundEnded` the table gathers the trick and calls `continueRound`,
///   4. or, once `allTricksPlayed`, `gameEnded` and `calculateNewLevelAndExperience`.
class Game : public GameState {
public:
    using Players = std::array<Player*, kSeats>;

    /// Without a delegate nothing is reported.
    Game(Deck& cards, const Players& seats, BotDelegate* table);
    /// The match exactly as it was saved. The deck must be of the document's variant.
    Game(Deck& cards, const Players& seats, BotDelegate* table, const SavedGameDocument& document);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Players players;
    Deck* deck;
    BotDelegate* delegate;
    /// The cards on the table, in playing order.
    Cards currentTrick;
    /// The seat that led, or will lead, the first trick of this hand.
    int handLeader = 0;
    RunMode runMode = RunMode::normal;
    /// Every seat plays for itself.
    bool solo = false;
    /// How the last hand was dealt, as analytics name it.
    std::string dealKind = "UNKNOWN";
    bool debugMode = false;

    // Dealing and bidding

    /// Starts the next hand and passes the lead on. With `noDeal` the hands stay empty.
    void playNewGame(bool noDeal);
    /// Deals. With `redeal` it is the same hand over again, before any card has been played.
    void initNewGame(bool redeal, bool noDeal);
    /// Ends the bidding: copies the seats' bids to `handBids` and to one another.
    void neighboursBid();
    /// The seat whose bid is awaited: the first from `firstPlayer` on that has not bid; `kNobody` once all have.
    [[nodiscard]] int nextBidder() const;
    static constexpr int kNobody = -1;

    // Rules

    /// Whether the seat may play the card now. The card may or may not still be in its hand.
    [[nodiscard]] bool isLegal(const Card& card, int seat) const;
    /// The same, but unless `testOnly` a spade accepted on another suit breaks spades. Moves no card.
    bool checkRound(const Card& card, int seat, bool testOnly);
    /// A leader with nothing but spades breaks them.
    void checkSpadesOnly(int seat);
    /// The seat that is winning the cards on the table.
    [[nodiscard]] int findTaker(int leader) const { return seatAfter(leader, winningPosition(currentTrick)); }
    /// What a trick is worth.
    [[nodiscard]] static int calculatePoints() { return 1; }
    /// The value that a named rank has in this match: the ace of spades always names the highest trump.
    [[nodiscard]] CardValue getCardValueOf(CardValue rank, Suit suit) const {
        return spades::getCardValueOf(rank, suit, deck->trumps());
    }

    // Turns

    /// Only while a trick is in play.
    [[nodiscard]] int seatToAct() const { return seatAfter(firstPlayer, turnInTrick); }
    /// One turn: a computer seat plays at once, or the delegate is told to take the human's card.
    void continueRound();
    /// Despite its name, the next step within a hand: starts the first trick, passes the turn on, or closes a full
    /// trick. `resumed` is for the first call after `prepareResume`.
    void playNextHand(bool resumed);
    /// Moves a card from the human's hand to the trick, and zeroes `playedCount`. The computer players are not told.
    /// False, with nothing moved, when it is not the human's turn or the card is not held or not legal.
    [[nodiscard]] bool playHumanCard(const Card& card);
    /// The end of a hand's last trick. It has no effect on play.
    void gameEnded() const;
    /// Bids, plays and scores without a screen: the hand that has been dealt, or with `loop` new hands until the match
    /// is over or `kMostUnattendedHands` have been played. Nothing when a seat had no card.
    std::optional<HandResult> playNewGameOldFashion(bool loop);
    /// There is no losing limit, so under some rules a match never ends.
    static constexpr int kMostUnattendedHands = 1000;

    // Scores

    /// Scores the finished hand, exactly once, and counts the human's nils. When that ends the match it also settles
    /// experience, level, payout and the match counters.
    HandResult calculateNewLevelAndExperience();
    /// Adds a team's bags to `teamBags`, and charges any penalty to `teamHandScore`.
    void calculateBag(int team, int bags);
    /// The total of each side over the hands scored so far.
    [[nodiscard]] std::vector<int> totals() const {
        return totalScores(solo, lastScoredHand(), bidsHistory, tricksHistory);
    }

    // Saving

    [[nodiscard]] SavedGameDocument save(const SavedTable& table = {}) const;
    /// Call once on a restored match, with the table's part of its document. A match may have been saved in the middle
    /// of anything; this settles whose turn it is, and says what comes next. A bidding that was under way goes on with
    /// the bids made, but one from a file that does not say whether the cards were seen is begun again.
    [[nodiscard]] ResumePoint prepareResume(const SavedTable& table);

    // Not used in play.
    [[nodiscard]] int getCountOfSuit(Suit suit) const;
    /// The lowest value in the suit.
    [[nodiscard]] CardValue getStartOfSuit(Suit suit) const;
    /// Deals one of six fixed deals into empty hands. False, with nothing dealt, for an index outside 0 to 5 or a
    /// stock that is not the whole standard deck.
    bool getPredefinedHand(int index);
    void printRound(int leader) const;
    void printPoints() const {}
    void printWinner() const {}
    void printTotalPoints() const {}
    /// Clears the debug flag and everything about broken spades.
    void InitializeInstanceFields();

private:
    void clearSeatBids();
    /// Whether the seats that have bid are those that come first from `firstPlayer` on.
    [[nodiscard]] bool bidsWereMadeInTurn() const;
    void bidUnattended();
    [[nodiscard]] bool playTricksUnattended();
    /// Asks the seat until it offers a legal card, and plays that. Null when it has none.
    Card* playCardOf(int seat);
    /// Plays a card that has left the seat's hand, or puts it back.
    bool tryToPlay(Card* card, int seat);
    void closeTrick();
    void creditTrick();
    void recordHand();
};

}  // namespace spades

/*
 * Decides whether a match read from text is consistent enough to play on from. Each rule is a
 * small predicate over the document, and a table pairs it with the words for its failure.
 * `findFault` walks that table from the top and gives back the words of the first rule that does
 * not hold. The ranges of counters and seat numbers come before the rules that calculate or index
 * with them, so the order of the table is part of the logic. The document is only read, never
 * repaired.
 */
#include "model/saved_game_check.h"

#include <algorithm>
#include <numeric>

namespace spades {
namespace {

/// Far beyond any match, and far enough below the limit of an int that counting on is safe.
constexpr int kLargestCount = 1'000'000;

// Both ends belong to the range.
bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

bool allWithin(const auto& values, int low, int high) {
    return std::ranges::all_of(values, [&](int value) { return within(value, low, high); });
}

bool rowsWithin(const History& rows, int low, int high) {
    return std::ranges::all_of(rows, [&](const SeatRow& row) { return allWithin(row, low, high); });
}

bool isSeat(int seat) {
    return within(seat, 0, kSeats - 1);
}

// The order of the cards is ignored but their number is not: A, A, B does not match A, B, B.
bool sameCards(const std::vector<Card>& a, const std::vector<Card>& b) {
    return std::ranges::is_permutation(a, b, [](const Card& x, const Card& y) { return x.equals(y); });
}

std::vector<Card> heldCards(const SavedGameDocument& document) {
    std::vector<Card> cards;
    for (const SavedSeat& seat : document.seats) cards.insert(cards.end(), seat.hand.begin(), seat.hand.end());
    return cards;
}

// The trick on the table comes first, then the closed ones. That is not the order of play, so the
// result suits only comparisons that ignore order.
std::vector<Card> playedCards(const SavedGameDocument& document) {
    std::vector<Card> cards = document.currentTrick;
    for (const Round& round : document.state.rounds) cards.insert(cards.end(), round.cards.begin(), round.cards.end());
    return cards;
}

// The top seat sets the kind that the other computer seats are measured against. With `ruleBased1`
// at the top and on the right, the left seat may be `ruleBased1` or `any`; with `any` at the top,
// a left seat of `ruleBased1` is refused.
bool seatsAreBotsAndHuman(const SavedGameDocument& document) {
    using enum enumPlayerType;
    const auto kind = [&](int seat) { return document.seats[seat].playerType; };
    const enumPlayerType bots = kind(kTopSeat);
    const bool known = bots == ruleBased1 || bots == ruleBased2 || bots == ruleBasedSingle || bots == any;
    // Seat 0 may leave the choice to the match driver.
    return known && kind(kRightSeat) == bots && (kind(kLeftSeat) == bots || kind(kLeftSeat) == any) &&
           kind(kHumanSeat) == human;
}

// A trick number of 0 means that no trick has begun, and one past `kTricksPerHand` that all are
// closed, so both ends are let in. A hand count starts at 1 because `seatsInRange` takes 1 from it
// and multiplies the rest; the upper limit keeps that product within an int.
bool countersInRange(const SavedGameDocument& document) {
    const GameState& state = document.state;
    const auto hasSeats = [](const Round& round) { return isSeat(round.firstPlayer) && isSeat(round.taker); };
    return isSeat(state.firstPlayer) && std::ranges::all_of(state.rounds, hasSeats) &&
           within(state.trickNumber, 0, kTricksPerHand + 1) && within(state.turnInTrick, -1, kSeats) &&
           within(state.playedCount, 0, kLargestCount) && within(state.handCount, 1, kLargestCount) &&
           allWithin(state.teamBags, 0, kTricksPerHand) && allWithin(state.tricksTaken, 0, kTricksPerHand) &&
           rowsWithin(state.tricksHistory, 0, kTricksPerHand) && allWithin(state.handBids, kNoBid, kBlindNil) &&
           rowsWithin(state.bidsHistory, kNoBid, kBlindNil);
}

bool avatarsExist(const SavedGameDocument& document) {
    return allWithin(document.table.botPictureIndexes, 0, kAvatarCount - 1);
}

// A seat cannot have taken more tricks than the match has closed. In the third hand with 5 closed
// tricks, the limit is two full hands plus 5. `kNoBid` passes here, since a hand may be saved
// before its bids are made, and a seat without tracking has no values to check.
bool seatsInRange(const SavedGameDocument& document) {
    const int tricksSoFar =
        (document.state.handCount - 1) * kTricksPerHand + static_cast<int>(document.state.rounds.size());
    return std::ranges::all_of(document.seats, [&](const SavedSeat& seat) {
        const PlayerState& player = seat.state;
        const std::array bids{player.playerBid, player.partnerBid, player.nextPlayerBid, player.previousPlayerBid};
        const auto areValues = [](const auto& values) { return allWithin(values, kTwo, kHighestValue); };
        return within(player.points, 0, tricksSoFar) && allWithin(bids, kNoBid, kBlindNil) &&
               (!seat.tracking || std::ranges::all_of(seat.tracking->unplayedValues, areValues));
    });
}

// The drawn cards must be those still in the hands, and the stock those already played. As stock
// and drawn cards together make a whole deck, this also rules out a card that lies in two places
// or in none.
bool cardsAreWhereTheDeckSays(const SavedGameDocument& document) {
    return sameCards(document.drawnCards, heldCards(document)) && sameCards(document.stock, playedCards(document));
}

bool cardFieldsInRange(const SavedGameDocument& document) {
    // A card saved without its face shows its own value, which can lie above the jokers.
    const auto inRange = [](const Card& card) {
        return within(card.suitOnScreen, kDiamonds, kSpades) && within(card.valueOnScreen, kTwo, kHighestValue) &&
               isSeat(card.ownerSeat) && within(card.handIndex, 0, kTricksPerHand - 1);
    };
    // The hands and tricks hold their own copies of the cards in the deck's lists, so the fields
    // of both copies are checked.
    return std::ranges::all_of(allCardsOf(document), inRange) && std::ranges::all_of(heldCards(document), inRange) &&
           std::ranges::all_of(playedCards(document), inRange);
}

/// Fewer tricks may be credited than were closed: a count that is absent reads as 0, and play can go on from that.
bool tricksAddUp(const SavedGameDocument& document) {
    // Trick number 5 means 4 closed tricks and so exactly 4 rounds. Number 0 would give -1, which
    // `max` lifts to 0. Before the first trick and after the last one, no card may lie on the
    // table.
    const GameState& state = document.state;
    const int closed = std::max(state.trickNumber - 1, 0);
    const bool trickInPlay = within(state.trickNumber, 1, kTricksPerHand);
    return std::ssize(state.rounds) == closed && std::ssize(document.currentTrick) <= (trickInPlay ? kSeats : 0) &&
           std::accumulate(state.tricksTaken.begin(), state.tricksTaken.end(), 0) <= closed;
}

// Turns are counted from the seat that leads the trick. With 2 cards on the table, turns 0 and 1
// have each given up a card and hold one fewer than turns 2 and 3. The lead seat is used to work
// out an index, so `countersInRange` must have passed first.
bool handsFitTheTricks(const SavedGameDocument& document) {
    return std::ranges::all_of(kAllSeats, [&](int turn) {
        const std::vector<Card>& hand = document.seats[seatAfter(document.state.firstPlayer, turn)].hand;
        const int onTable = turn < std::ssize(document.currentTrick) ? 1 : 0;
        return std::ssize(hand) == kTricksPerHand - std::ssize(document.state.rounds) - onTable;
    });
}

/// The computer players rely on it.
bool handsAreSorted(const SavedGameDocument& document) {
    // Ascending by `CardIndexValue`; an empty hand counts as sorted.
    return std::ranges::all_of(document.seats, [](const SavedSeat& seat) {
        return std::ranges::is_sorted(seat.hand, {}, &Card::CardIndexValue);
    });
}

// The range starts at `kNil` instead of `kNoBid`, so a missing bid is accepted only while the
// trick number is 0.
bool playHasBids(const SavedGameDocument& document) {
    return document.state.trickNumber == 0 || allWithin(document.state.handBids, kNil, kBlindNil);
}

// Each finished hand leaves one row in every history: during the third hand there are 2. A solo
// match keeps no team rows, so those two histories must then be empty. The last alternative admits
// a hand whose tricks are all played and which is already scored.
bool historiesFitTheHands(const SavedGameDocument& document) {
    const GameState& state = document.state;
    const std::size_t rows = state.tricksHistory.size();
    const std::size_t teamRows = document.solo() ? 0 : rows;
    return state.bidsHistory.size() == rows && state.overtricksHistory.size() == rows &&
           state.teamHandScoreHistory.size() == teamRows && state.teamBagsHistory.size() == teamRows &&
           (std::ssize(state.tricksHistory) + 1 == state.handCount ||
            (state.allTricksPlayed() && state.handIsScored()));
}

// `holds` gives true when the rule is kept. `otherwise` views a string literal, so `findFault` can
// return it without a copy.
struct Check {
    bool (*holds)(const SavedGameDocument&);
    std::string_view otherwise;
};

// Each may rely on those above it.
// clang-format off
constexpr std::array kChecks{
    Check{seatsAreBotsAndHuman,     "its seats are not three bots of one kind and the human"},
    Check{avatarsExist,             "an avatar is out of range"},
    Check{countersInRange,          "a counter, bid or seat number is out of range"},
    Check{tricksAddUp,              "its tricks do not add up"},
    Check{seatsInRange,             "a value of a seat is out of range"},
    Check{handsFitTheTricks,        "the sizes of its hands do not fit the tricks played"},
    Check{cardsAreWhereTheDeckSays, "its hands and tricks do not match its deck"},
    Check{cardFieldsInRange,        "a value of a card is out of range"},
    Check{handsAreSorted,           "a hand is out of order"},
    Check{playHasBids,              "cards have been played without bids"},
    Check{historiesFitTheHands,     "its score rows do not fit the hands played"},
};
// clang-format on

}  // namespace

std::vector<Card> allCardsOf(const SavedGameDocument& document) {
    std::vector<Card> cards = document.stock;
    cards.insert(cards.end(), document.drawnCards.begin(), document.drawnCards.end());
    return cards;
}

std::string_view findFault(const SavedGameDocument& document) {
    // Stopping at the first failure is what lets a later check use values that an earlier one has
    // bounded.
    for (const Check& check : kChecks) {
        if (!check.holds(document)) return check.otherwise;
    }
    // Empty means no fault, so no entry of the table may have an empty text.
    return {};
}

}  // namespace spades

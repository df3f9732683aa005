/*
 * Checks that the match on the table neither loses nor doubles cards, and that each hand is scored
 * once and announced. Looking compares the state between events and remembers how many hands were
 * scored; the analytics calls are the only way that number may grow. Overhearing relies on an
 * earlier look having found the table.
 */
#include "monkey/referee.h"

#include <algorithm>
#include <bitset>

#include "engine/stage.h"
#include "services/core/java_calls.h"

namespace spades::monkey {
namespace {

/// Cards counted with and without their repeats.
struct Pile {
    static constexpr std::size_t kValues = kHighestValue + 1;

    std::bitset<4 * kValues> different;
    int count = 0;

    // Each suit has its own stretch of bits, so value 5 of suit 2 sets bit 2 * kValues + 5. A
    // repeated card raises only the count.
    void add(const Card& card) {
        different.set(static_cast<std::size_t>(card.suit) * kValues + static_cast<std::size_t>(card.value));
        ++count;
    }
    void add(const Cards& cards) {
        for (const Card* card : cards) add(*card);
    }
    friend bool operator==(const Pile&, const Pile&) = default;
};

// A card is in a hand, in the current trick or in a finished one. After three tricks and two more
// cards that is 38 + 2 + 12 = 52. A trick kept in two places at once would be counted twice.
void checkCards(const Game& match) {
    Pile inPlay;
    for (const Player* player : match.players) inPlay.add(player->hand);
    inPlay.add(match.currentTrick);
    for (const Round& round : match.rounds) {
        for (const Card& card : round.cards) inPlay.add(card);
    }
    require(inPlay.count == 52 && inPlay.different.count() == 52, "the match holds {} cards, {} of them different",
            inPlay.count, inPlay.different.count());

    Pile deck;
    deck.add(match.deck->stock);
    deck.add(match.deck->drawnCards);
    // The cards in play have just proved to be 52 different ones, so equality proves the same of
    // the deck.
    require(deck == inPlay, "the deck does not hold the cards that are in play");
}

void checkFan(const GameSceneTavrin& table) {
    Pile shown;
    for (const engine::Node* node : table.children()) {
        if (node->name() == "handCard") shown.add(dynamic_cast<const CardNode&>(*node).card());
    }
    Pile held;
    held.add(table.match()->players[kHumanSeat]->hand);
    require(shown == held, "the fan's {} cards are not the human's {}", shown.count, held.count);
}

}  // namespace

void Referee::look() {
    if (auto* table = dynamic_cast<GameSceneTavrin*>(engine::stage().scene()); !table_ || table != table_) {
        table_ = table;
        handsScored_.reset();
    }
    const Game* match = table_ ? table_->match() : nullptr;
    if (!match) return;

    checkCards(*match);
    if (table_->awaitsHumanCard()) checkFan(*table_);
    // A resumed match may arrive with hands already scored, say five; counting starts from there.
    if (!handsScored_) handsScored_ = match->tricksHistory.size();
    require(match->tricksHistory.size() == handsScored_, "a hand was scored unannounced");
    // While hand 4 is played, at least three must be in the history.
    require(std::ssize(match->tricksHistory) >= match->handCount - 1, "hand {} was dealt before the last was scored",
            match->handCount);
}

void Referee::overhear(const engine::JavaCall& call) {
    // Other Java calls may have fewer arguments or other types, so they are turned away before the
    // action is read.
    if (call.method != java::kLogEvent.name) return;
    const auto& action = std::get<std::string>(call.args.at(1));
    if (action == "ROUND_WON" || action == "ROUND_LOST") checkScoredHand(*table_->match());
    if (action == "GAME_WON") ++tally_["matches: won"];
    if (action == "GAME_LOST") ++tally_["matches: lost"];
    if (action == "GAME_EXIT") ++tally_["matches: left"];
    if (action == "GAME_LOAD_SAVED_GAME_ENDED") ++tally_["matches: resumed"];
    if (action == "GAME_LOAD_SAVED_GAME_ERROR_HANDNONE") ++tally_["matches: refused as damaged"];
}

void Referee::checkScoredHand(const Game& match) {
    checkCards(match);
    require(std::ssize(match.tricksHistory) == match.handCount && std::ssize(match.bidsHistory) == match.handCount,
            "hand {} was scored as number {}", match.handCount, match.tricksHistory.size());
    // Without this the next look would take the announced hand for an unannounced one.
    handsScored_ = match.tricksHistory.size();

    int tricks = 0;
    for (const int seat : kAllSeats) {
        const int bid = match.bidsHistory.back().at(seat);
        // Holds as a range check because nil is the lowest bid and blind nil the highest.
        require(bid >= kNil && bid <= kBlindNil, "hand {} was scored with a bid of {} at seat {}", match.handCount, bid,
                seat);
        tricks += match.tricksHistory.back().at(seat);
    }
    // Credits of 4, 3, 5 and 1 make the 13 tricks of a hand, and as many must have been played.
    require(tricks == kTricksPerHand && std::ssize(match.rounds) == kTricksPerHand,
            "hand {} was scored with {} tricks credited and {} played", match.handCount, tricks, match.rounds.size());
    ++tally_["matches: hands scored"];
}

}  // namespace spades::monkey

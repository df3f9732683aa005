/*
 * Builds a game in the middle of a hand from card texts, so that one seat's strategy can be asked
 * for its move. Cards are drawn from a real deck into hands, earlier tricks and the current trick,
 * then the acting seat is told of those played. A separate helper seeds the shared generator so
 * that coming rolls fall in chosen ranges.
 */
#include "support/match/position.h"

#include <stdexcept>

#include "bots/rule_based_player.h"
#include "engine/core/platform.h"
#include "match/bot_seats.h"

namespace spades::test {
namespace {

Cards draw(Deck& deck, std::string_view text) {
    const LooseCards wanted(text);
    Cards drawn;
    for (const Card* card : wanted.cards) {
        drawn.push_back(deck.drawCard(card->suit, card->value));
        if (!drawn.back()) throw std::invalid_argument(textOf(card) + " is named twice, or is not in the deck");
    }
    return drawn;
}

}  // namespace

BotMatch::BotMatch(enumPlayerType kind, Trumps trumps, BotDelegate* delegate)
    : deck(trumps),
      seats{makeBot(kind, 0), makeBot(kind, 1), makeBot(kind, 2), makeBot(kind, 3)},
      game(deck, {seats[0].get(), seats[1].get(), seats[2].get(), seats[3].get()}, delegate) {
    game.solo = kind == enumPlayerType::ruleBasedSingle;
}

BotMatch::BotMatch(enumPlayerType kind, const Position& position, BotDelegate* delegate)
    : BotMatch(kind, position.trumps, delegate) {
    const int seat = position.seat;
    // All four lists draw from the same deck, so a card named in two of them throws.
    for (Card* card : draw(deck, position.hand)) seats[seat]->addToHand(card);
    for (Card* card : draw(deck, position.next)) seats[seatAfter(seat)]->addToHand(card);
    const Cards played = draw(deck, position.played);
    const Cards table = draw(deck, position.table);
    while (deck.size() > 0) deck.drawTop();

    for (const auto& player : seats) {
        player->sortHand();
        player->beforeGameStart(game);
        player->playerBid = position.bids[player->seat];
    }
    game.neighboursBid();
    game.tricksTaken = position.tricks;
    game.spadesBroken = position.spadesBroken;
    game.trickNumber = 1;
    game.turnInTrick = static_cast<int>(table.size());
    // Counts back by going forward: with two cards on the table and seat 2 to act, the leader is
    // two seats on, at seat 0.
    game.firstPlayer = seatAfter(seat, kSeats - game.turnInTrick);

    for (Card* card : played) {
        deck.restockDeck(card);
        // Earlier cards are reported as the acting seat's own with an empty trick, so they say
        // nothing about who played them; `voids` supplies what is known of other seats.
        seats[seat]->notifyPlay({}, seat, *card);
    }
    for (Card* card : table) {
        // The trick's size before the card is added gives its place in the order, and so its
        // owner.
        card->ownerSeat = seatAfter(game.firstPlayer, static_cast<int>(game.currentTrick.size()));
        game.currentTrick.push_back(card);
        deck.restockDeck(card);
        seats[seat]->notifyPlay(game.currentTrick, card->ownerSeat, *card);
    }
    for (const auto& [other, suit] : position.voids) logic(seat).tracker.playerSuits[other][suit] = false;
}

PlayLogic& BotMatch::logic(int seat) const {
    Player* player = seats[seat].get();
    if (auto* bot = dynamic_cast<RuleBasedPlayer1*>(player)) return bot->logic;
    if (auto* bot = dynamic_cast<RuleBasedPlayer2*>(player)) return bot->logic;
    // The reference cast throws `bad_cast` for any other kind of player.
    return dynamic_cast<RuleBasedPlayerSingle&>(*player).logic;
}

// Tries seeds 1, 2, 3 and so on until each roll in turn lands in its range. Every range must
// overlap 1 to 100, or the search never ends.
void arrangeRolls(const std::vector<Roll>& rolls) {
    engine::Random& random = engine::platform().random;
    const auto falls = [&](const Roll& range) {
        const int roll = random.between(1, 100);
        return roll >= range.first && roll <= range.second;
    };
    std::uint32_t seed = 0;
    do {
        random.seed(++seed);
    } while (!std::ranges::all_of(rolls, falls));
    // Seeded again because the trial used up the rolls.
    random.seed(seed);
}

}  // namespace spades::test

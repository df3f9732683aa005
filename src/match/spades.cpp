/*
 * Sets up new and saved matches, and works out hints on a throwaway copy of the live one. Setup
 * chooses the deck and fills the seats before buildGame, which hands both to the Game. For a hint,
 * a local Spades driver puts a computer player in the human's seat: GiveCardHint rebuilds the
 * position from a save, while BidForPlayers starts a new game and copies the hands into it. A
 * shadow game gets no delegate, so it has no table to report to.
 */
#include "match/spades.h"

#include <utility>

#include "match/bot_seats.h"
#include "services/core/operations.h"

namespace spades {
namespace {

constexpr int kSecondStrategyPercent = 25;

/// The human keeps no track of the cards, so the stand-in knows only the trick on the table. It takes every card still
/// held to be out, its own included.
void briefStandIn(const Game& shadow) {
    Player& standIn = *shadow.players[kHumanSeat];
    Cards hand = std::exchange(standIn.hand, {});
    standIn.beforeGameStart(shadow);
    // Put back only now, so that beforeGameStart found no cards in it; performAction later chooses
    // from this hand.
    standIn.hand = std::move(hand);

    Cards seen;
    for (Card* card : shadow.currentTrick) {
        // The list grows with each card, so every notice shows the trick as it stood when that
        // card fell, the card included.
        seen.push_back(card);
        standIn.notifyPlay(seen, card->ownerSeat, *card);
    }
}

}  // namespace

void Spades::playTheGame(BotDelegate* delegate, bool soloMatch) {
    runMode = RunMode::normal;
    solo = soloMatch;
    deck = std::make_unique<Deck>();
    defineThePlayersTypeandPlaces(enumPlayerType::any);
    buildGame(delegate, nullptr);
    game->firstPlayer = game->handLeader = seatBefore(kHumanSeat);
    game->playNewGame(false);
}

void Spades::playTheGame(BotDelegate* delegate, const SavedGameDocument& document) {
    runMode = RunMode::normal;
    solo = document.solo();
    deck = std::make_unique<Deck>(document.trumps);
    defineThePlayersTypeandPlaces(document.seats[kLeftSeat].playerType);
    buildGame(delegate, &document);
}

void Spades::defineThePlayersTypeandPlaces(enumPlayerType kind) {
    // Rolled even when a given kind or a solo match leaves it unused. 25 picks the second
    // strategy, 26 the first.
    const bool second = Operations::getRandomNumber(1, 100) <= kSecondStrategyPercent;
    if (kind == enumPlayerType::any) {
        const enumPlayerType partnership = second ? enumPlayerType::ruleBased2 : enumPlayerType::ruleBased1;
        kind = solo ? enumPlayerType::ruleBasedSingle : partnership;
    }
    for (const int seat : kBotSeats) seats[seat] = makeBot(kind, seat);
    seats[kHumanSeat] = std::make_unique<HumanPlayer>(settings().settingProfilePlayerName());
}

void Spades::buildGame(BotDelegate* delegate, const SavedGameDocument* document) {
    const Game::Players players{seats[0].get(), seats[1].get(), seats[2].get(), seats[3].get()};
    game = document ? std::make_unique<Game>(*deck, players, delegate, *document)
                    : std::make_unique<Game>(*deck, players, delegate);
    game->runMode = runMode;
    game->solo = solo;
}

void Spades::prepareShadowOf(const Game& live) {
    runMode = RunMode::shadow;
    solo = live.solo;
    // The same trump variant, so that a card has the same suit and value in both decks.
    deck = std::make_unique<Deck>(live.deck->trumps());
    for (const int seat : kBotSeats) seats[seat] = makeBot(live.players[seat]->playerType, seat);
    seats[kHumanSeat] = makeBot(solo ? enumPlayerType::ruleBasedSingle : enumPlayerType::ruleBased1, kHumanSeat);
}

std::optional<Card> Spades::GiveCardHint(const Game& live) {
    Spades driver;
    driver.prepareShadowOf(live);
    const SavedGameDocument position = live.save();
    driver.buildGame(nullptr, &position);

    Game& shadow = *driver.game;
    briefStandIn(shadow);
    const Card* card = shadow.players[kHumanSeat]->performAction(shadow.deck->stock, shadow.currentTrick);
    if (!card || !shadow.checkRound(*card, kHumanSeat, false)) return std::nullopt;
    // A copy, because the shadow's deck is destroyed with `driver` on return.
    return *card;
}

SeatRow Spades::BidForPlayers(const Game& live) {
    Spades driver;
    driver.prepareShadowOf(live);
    driver.buildGame(nullptr, nullptr);

    Game& shadow = *driver.game;
    shadow.firstPlayer = shadow.handLeader = live.firstPlayer;
    shadow.playNewGame(true);
    shadow.players[kHumanSeat]->playerBid = live.players[kHumanSeat]->playerBid;
    for (const int seat : kAllSeats) {
        for (const Card* card : live.players[seat]->hand) {
            // Takes the shadow deck's own card of that suit and value; the live hand is only read.
            shadow.players[seat]->addToHand(shadow.deck->drawCard(card->suit, card->value));
        }
    }
    shadow.playNewGameOldFashion(false);
    return shadow.handBids;
}

}  // namespace spades

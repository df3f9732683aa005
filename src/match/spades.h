#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/game.h"

namespace spades {

/// The match driver: builds and owns one match, with its deck and its seats, and works out the human's hints.
class Spades {
public:
    std::unique_ptr<Deck> deck;
    std::array<std::unique_ptr<Player>, kSeats> seats;
    /// Null until `playTheGame`.
    std::unique_ptr<Game> game;
    RunMode runMode = RunMode::normal;
    bool solo = false;

    /// Sets up a new match and deals its first hand, in which the human bids and leads first.
    void playTheGame(BotDelegate* delegate, bool soloMatch);
    /// Sets up a saved match as it stood. `Game::prepareResume` then says how it goes on.
    void playTheGame(BotDelegate* delegate, const SavedGameDocument& document);

    // Each hint is worked out in a shadow of the match with a computer player in the human's seat. Neither changes the
    // live match or anything stored.

    /// A copy of the card that the human should play now, to be matched with `Card::equals`.
    [[nodiscard]] static std::optional<Card> GiveCardHint(const Game& live);
    /// What each seat would bid; the hint is the one at `kHumanSeat`.
    [[nodiscard]] static SeatRow BidForPlayers(const Game& live);

    /// A made-up name for a computer seat.
    [[nodiscard]] static std::string generateName();

private:
    /// Seats three computer players of one kind, and the human.
    void defineThePlayersTypeandPlaces(enumPlayerType kind);
    /// Gives this driver the deck and the four computer seats for a shadow of `live`.
    void prepareShadowOf(const Game& live);
    /// Builds the game over the deck and seats: a new one, or the one in `document`.
    void buildGame(BotDelegate* delegate, const SavedGameDocument* document);
};

/// `Spades::generateName` into a buffer of at least 18 bytes.
void NameGen(char* buffer);

}  // namespace spades

#pragma once

#include <utility>

#include "bots/play_logic.h"
#include "match/spades.h"
#include "support/match/card_text.h"

namespace spades::test {

/// A moment of play, seen from the seat to act. Cards that are not named are held by somebody else.
struct Position {
    const char* hand = "";
    /// In playing order, ending with the card of the seat before.
    const char* table = "";
    /// In earlier tricks.
    const char* played = "";
    /// What the next seat holds, where that matters.
    const char* next = "";
    int seat = kTopSeat;
    SeatRow bids{3, 3, 3, 3};
    SeatRow tricks{};
    /// What the seat to act has seen other seats run out of.
    std::vector<std::pair<int, Suit>> voids;
    bool spadesBroken = false;
    Trumps trumps = Trumps::standard;
};

/// Four computer players of one kind, and a game between them that has not been dealt.
class BotMatch {
public:
    explicit BotMatch(enumPlayerType kind, Trumps trumps = Trumps::standard, BotDelegate* delegate = nullptr);
    /// The same, in the middle of a hand.
    BotMatch(enumPlayerType kind, const Position& position, BotDelegate* delegate = nullptr);

    /// The strategy of a seat.
    [[nodiscard]] PlayLogic& logic(int seat) const;

    Deck deck;
    std::array<std::unique_ptr<Player>, kSeats> seats;
    Game game;
};

/// A roll from 1 to 100 that lies in this range.
using Roll = std::pair<int, int>;
inline constexpr Roll kLow{1, 50};
inline constexpr Roll kHigh{51, 100};

/// Seeds the shared generator so that its next rolls fall as given.
void arrangeRolls(const std::vector<Roll>& rolls);

}  // namespace spades::test

#pragma once

#include <array>
#include <vector>

namespace spades {

// Seats are numbered in playing order: 0 left, 1 top, 2 right, 3 bottom.
inline constexpr int kSeats = 4;
inline constexpr int kLeftSeat = 0;
inline constexpr int kTopSeat = 1;
inline constexpr int kRightSeat = 2;
inline constexpr int kHumanSeat = 3;
inline constexpr std::array<int, kSeats> kAllSeats{0, 1, 2, 3};
inline constexpr std::array<int, kSeats - 1> kBotSeats{0, 1, 2};

// Team 0 is seats 1 and 3, team 1 is seats 0 and 2.
inline constexpr int kTeams = 2;
inline constexpr int kHumanTeam = 0;
inline constexpr int kOpposingTeam = 1;

inline constexpr int kTricksPerHand = 13;

// A bid is one of these, or a number of tricks from 1 to 13.
inline constexpr int kNoBid = -1;
inline constexpr int kNil = 0;
inline constexpr int kBlindNil = 14;

/// One number for each seat, or for each team.
using SeatRow = std::array<int, kSeats>;
using TeamRow = std::array<int, kTeams>;
/// One row for each finished hand, oldest first.
using History = std::vector<SeatRow>;
using TeamHistory = std::vector<TeamRow>;

[[nodiscard]] constexpr int seatAfter(int seat, int steps = 1) {
    return (seat + steps) % kSeats;
}

[[nodiscard]] constexpr int seatBefore(int seat) {
    return seatAfter(seat, kSeats - 1);
}

[[nodiscard]] constexpr int partnerOf(int seat) {
    return seatAfter(seat, 2);
}

[[nodiscard]] constexpr int teamOf(int seat) {
    return seat % 2 == kHumanSeat % 2 ? kHumanTeam : kOpposingTeam;
}

/// Nil or blind nil.
[[nodiscard]] constexpr bool isNil(int bid) {
    return bid == kNil || bid == kBlindNil;
}

/// The tricks that a bid promises: none for a nil of either kind, or for no bid.
[[nodiscard]] constexpr int contractOf(int bid) {
    return bid >= 1 && bid <= kTricksPerHand ? bid : 0;
}

/// A bid lowered so that it and the partner's promise no more than thirteen tricks.
[[nodiscard]] constexpr int limitedByPartner(int bid, int partnerBid) {
    const int room = kTricksPerHand - contractOf(partnerBid);
    return contractOf(bid) > room ? room : bid;
}

}  // namespace spades

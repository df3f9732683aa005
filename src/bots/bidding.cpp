#include "bots/bidding.h"

#include <cmath>

#include "bots/base_logic.h"
#include "model/seats.h"

namespace spades {
namespace {

using Mode = Settings::enumSettingBiddingMode;

// clang-format off
// What an honour is worth, by the length of its suit; nothing in a suit of seven or more.
//                                          0  1  2  3  4      5      6
constexpr std::array<float, 7> kAceWorth   {0, 1, 1, 1, 1,     1,     0.5f};
constexpr std::array<float, 7> kKingWorth  {0, 0, 1, 1, 0.5f,  0.33f, 0};
constexpr std::array<float, 7> kQueenWorth {0, 0, 0, 0, 0.33f, 0,     0};

// What a short suit is worth in ruffs, by its length, then by the free spades: none, one, two, three or more.
constexpr std::array<std::array<float, 4>, 3> kRuffs{{
    {0, 1, 1.66f, 2.33f},
    {0, 0, 1,     1.66f},
    {0, 0, 0.66f, 1},
}};
// clang-format on

/// The tricks that the four suits promise.
float countTricks(const Cards& hand, Cards spades, Trumps trumps) {
    float total = 0;
    float used = 0;
    for (const Suit suit : {kClubs, kDiamonds, kHearts}) {
        const int freeSpades = static_cast<int>(static_cast<float>(spades.size()) - used);
        const SuitWorth worth = ProcessSuit(BaseLogic::getCardsOnSuit(hand, suit), suit, freeSpades, trumps);
        total += worth.points;
        used += worth.spadesUsed;
    }
    // The lowest spades are kept for those ruffs.
    spades.erase(spades.begin(), spades.begin() + std::min(static_cast<std::ptrdiff_t>(used), std::ssize(spades)));
    return total + ProcessSuit(spades, kSpades, 0, trumps).points;
}

}  // namespace

BiddingRules BiddingRules::stored(Trumps deck) {
    return {deck, settings().biddingmode.get(), settings().nilbid.get()};
}

SuitWorth ProcessSuit(const Cards& cards, Suit suit, int freeSpades, Trumps trumps) {
    const std::size_t length = cards.size();
    const auto holds = [&](CardValue rank) { return findCard(cards, suit, getCardValueOf(rank, suit, trumps)); };

    SuitWorth worth;
    if (length < kAceWorth.size()) {
        if (holds(kAce)) worth.points += kAceWorth[length];
        if (holds(kKing)) worth.points += kKingWorth[length];
        if (holds(kQueen)) worth.points += kQueenWorth[length];
    }
    if (length < kRuffs.size()) worth.spadesUsed = kRuffs[length][std::clamp(freeSpades, 0, 3)];
    worth.points += worth.spadesUsed;
    return worth;
}

int bidFor(const Cards& hand, const BiddingRules& rules) {
    const Cards spades = BaseLogic::getCardsOnSuit(hand, kSpades);
    const int spadeCount = static_cast<int>(spades.size());
    if (rules.mode == Mode::mirror) return spadeCount;

    const auto holdsAtLeast = [&](CardValue value) {
        return std::ranges::any_of(hand, [&](const Card* card) { return card->value >= value; });
    };
    const auto spadesAbove = [&](CardValue rank) {
        return BaseLogic::getHigherCards(spades, getCardValueOf(rank, kSpades, rules.trumps)).size();
    };

    float total = countTricks(hand, spades, rules.trumps);
    if (total < 1.5f && !holdsAtLeast(kQueen) && spadeCount < 3) {
        return rules.nilAllowed || rules.mode == Mode::whiz ? kNil : 1;
    }
    if (spadesAbove(kNine) >= 3) total += 0.33f;

    int bid = static_cast<int>(std::lround(total));
    const bool exposedHighSpade = spadeCount < 4 && spadesAbove(kTen) > 0;
    if (bid == kNil && (!rules.nilAllowed || holdsAtLeast(kKing) || exposedHighSpade)) bid = 1;
    return rules.mode == Mode::whiz && bid != kNil ? spadeCount : bid;
}

}  // namespace spades

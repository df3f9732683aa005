/*
 * Chooses a lead by trying a fixed list of rules until one gives a card. MarkWinningCards writes
 * its findings into the cards' `winStatus`, and lead reads them there without refreshing them, so
 * the marking has to be done first. The hand, the tracker and the trick on the table are read
 * through the borrowed bot and game, which must outlive this object.
 */
#include "bots/classic_leads.h"

#include <bit>

namespace spades {
namespace {

// Two and ace lie 12 apart, so adding 13 lifts a two of spades just above a side-suit ace, and
// taking away 14 puts a discarded ace below a two of the led suit.
constexpr int kTrumpOffset = 13;
constexpr int kDiscardOffset = -14;
/// The spades of the standard deck, whatever the variant.
constexpr int kSpadesInDeck = 13;

/// The values of one suit that are in the bot's hand or have been played, a bit each.
using SeenValues = unsigned;

/// The highest value up to the ace that has not been seen; 0 when there is none.
CardValue topOf(SeenValues seen) {
    // The two is not tested: the loop stops there, so the result is the same whether the two is
    // unseen or nothing is.
    CardValue top = kAce;
    while (top > kTwo && (seen & (1U << top)) != 0) --top;
    return top;
}

}  // namespace

// Can be const because the hand holds pointers: the marks go onto the cards, not into this object.
void ClassicLeads::MarkWinningCards() const {
    const Cards& hand = bot_.hand();
    std::array<SeenValues, kSuits> seen{};
    for (const Card* card : hand) seen[card->suit] |= 1U << card->value;
    for (const Card* card : game_.deck->stock) seen[card->suit] |= 1U << card->value;
    // Counts the bot's own spades too. Once all 13 are in its hand or played, nobody else can
    // ruff.
    const bool noRuffsLeft = std::popcount(seen[kSpades]) == kSpadesInDeck;

    for (const Suit suit : kAllSuits) {
        const Player::SuitRange run = Player::getSuitRange(suit, hand);
        // When the others are void any card of the suit holds up, so the bar drops to the two and
        // no card falls below it.
        const CardValue top = bot_.tracker.othersAreVoid(bot_.seat, suit) ? kTwo : topOf(seen[suit]);
        // Goes from the suit's highest card down, which relies on the hand being sorted upwards
        // within a suit. `left` counts this card and those below it.
        for (int left = run.getRange(); left > 0; --left) {
            Card& card = *hand[run.start + left - 1];
            if (card.value < top) {
                // With only the ace unseen above it, a king is 1 short: king and five give 1 < 2,
                // so the king is guarded, while a lone king gives 1 < 1 and gets no mark.
                if (top - card.value < left) card.winStatus = kGuarded;
                // Cards further down are lower still, so none of them can be a winner; they keep
                // their earlier marks.
                break;
            }
            card.winStatus = suit == kSpades || noRuffsLeft ? kSureWinner : kSuitWinner;
        }
    }
}

Card* ClassicLeads::lead(const Cards& playable, std::optional<int> partnerSeat) const {
    // Marked winners go first only when no spade is outstanding, for then they can't be ruffed.
    Card* card = bot_.tracker.StillOut(kSpades) == 0 ? WinStatusCard(playable) : nullptr;
    if (!card) card = leadFromShape(playable);
    if (!card) card = leadFromHonours(playable);
    // Fourth highest of the longest suit: from A, J, 7, 4, 2 it is the 4. With fewer than four
    // cards there is none and the next rule is tried.
    if (!card) card = nHighCard(4, LongestSuit(playable), playable);
    if (!card && partnerSeat) card = leadToPartner(playable, *partnerSeat);
    if (!card) card = leadSafeWinner(playable);
    // The longest suit has at least one card unless `playable` is empty, so null comes back only
    // for an empty list.
    return card ? card : GetLowCard(LongestSuit(playable), playable);
}

// Nothing but spades, a singleton that makes way for ruffs, or spades long enough to draw the others'.
Card* ClassicLeads::leadFromShape(const Cards& playable) const {
    const Cards& hand = bot_.hand();
    // Shape is judged by the whole hand, since `playable` may leave out cards that can't be led
    // now.
    const int spades = countOfSuit(hand, kSpades);
    if (spades == std::ssize(hand)) return GetHighCard(kSpades, playable);
    if (const Suit singleton = HaveSingleton(hand); singleton != kNoSuit && spades > 0) {
        return GetLowCard(singleton, hand);
    }
    return spades >= 5 && game_.spadesBroken ? GetHighCard(kSpades, playable) : nullptr;
}

// Three honours in a row, two in a row, or an ace in a short suit; never in spades.
Card* ClassicLeads::leadFromHonours(const Cards& playable) const {
    // A spade sequence can hide a later suit's sequence of three, but the loop below still catches
    // that one, as three in a row contain two.
    if (Card* top = HonorSequenceOfThree(playable); top && !top->isSpade()) return top;
    for (const Suit suit : kSideSuits) {
        if (HonorsTouching(playable, suit)) return GetHighCard(suit, playable);
    }
    for (const Suit suit : kSideSuits) {
        Card* ace = bot_.named(playable, kAce, suit);
        if (ace && countOfSuit(bot_.hand(), suit) <= 2) return ace;
    }
    return nullptr;
}

// Return the partner's suit, or give the partner a ruff.
Card* ClassicLeads::leadToPartner(const Cards& playable, int partnerSeat) const {
    const CardTracker& tracker = bot_.tracker;
    if (tracker.StillOut(kSpades) >= 4) {
        // If the partner has led nothing, the suit is kNoSuit, no card matches, and the search
        // goes on.
        if (Card* card = GetHighCard(LastSuitLed(partnerSeat), playable)) return card;
    }
    // A partner without spades can't ruff.
    if (tracker.isVoid(partnerSeat, kSpades)) return nullptr;
    return firstCardWhere(playable,
                          [&](const Card& card) { return !card.isSpade() && tracker.isVoid(partnerSeat, card.suit); });
}

// A side-suit winner that is unlikely to be ruffed.
Card* ClassicLeads::leadSafeWinner(const Cards& playable) const {
    for (const Suit suit : kSideSuits) {
        Card* winner = HaveWinner(suit, playable);
        // More than one outstanding card in the suit makes it likelier that opponents follow
        // instead of ruffing.
        if (winner && (bot_.tracker.StillOut(kSpades) == 0 || bot_.tracker.StillOut(suit) > 1)) return winner;
    }
    return nullptr;
}

Card* ClassicLeads::HaveWinner(Suit suit, const Cards& cards) {
    return firstCardWhere(cards, [&](const Card& card) { return card.suit == suit && isMarkedWinner(card); });
}

int ClassicLeads::GetCardVal(const Card* card) const {
    if (!card) return 0;
    if (card->isSpade()) return card->value + kTrumpOffset;
    // The led card is asked for only when the trick has one. On an empty table nothing counts as a
    // discard.
    const bool discard = !game_.currentTrick.empty() && card->suit != bot_.ledCard().suit;
    return discard ? card->value + kDiscardOffset : card->value;
}

Card* ClassicLeads::GetHighCard(Suit suit, const Cards& cards) const {
    Card* highest = getHighestCard(getCardsOnSuit(cards, suit));
    // A missing card has strength 0 and passes this test, so null is returned as null.
    return GetCardVal(highest) > kDiscardOffset ? highest : nullptr;
}

Card* ClassicLeads::GetLowCard(Suit suit, const Cards& cards) {
    return getSmallestCard(getCardsOnSuit(cards, suit));
}

Card* ClassicLeads::nHighCard(int n, Suit suit, const Cards& cards) {
    const Cards ofSuit = getCardsOnSuit(cards, suit);
    // Counts back from the end, so `cards` must be sorted upwards within the suit; n = 1 gives the
    // highest. The bounds keep the iterator inside the list.
    return n >= 1 && n <= std::ssize(ofSuit) ? *(ofSuit.end() - n) : nullptr;
}

Suit ClassicLeads::HaveSingleton(const Cards& cards) {
    const auto* found = std::ranges::find(kSideSuits, 1, [&](Suit suit) { return countOfSuit(cards, suit); });
    return found == kSideSuits.end() ? kNoSuit : *found;
}

Suit ClassicLeads::LongestSuit(const Cards& cards) {
    // Without this, an empty list would name the first suit, with all counts tied at zero.
    if (cards.empty()) return kNoSuit;
    return *std::ranges::max_element(kAllSuits, {}, [&](Suit suit) { return countOfSuit(cards, suit); });
}

// Counts down from the ace and starts again at each gap. With K, Q, J and length 3 the count
// reaches 3 at the jack, and two ranks up is the king.
Card* ClassicLeads::honourRun(const Cards& cards, Suit suit, int length) const {
    int run = 0;
    for (CardValue rank = kAce; rank >= kTen; --rank) {
        run = bot_.named(cards, rank, suit) ? run + 1 : 0;
        if (run == length) return bot_.named(cards, rank + length - 1, suit);
    }
    return nullptr;
}

Card* ClassicLeads::HonorSequenceOfThree(const Cards& cards) const {
    for (const Suit suit : kAllSuits) {
        if (Card* top = honourRun(cards, suit, 3)) return top;
    }
    return nullptr;
}

bool ClassicLeads::HonorsTouching(const Cards& cards, Suit suit) const {
    return honourRun(cards, suit, 2) != nullptr;
}

Suit ClassicLeads::LastSuitLed(int seat) const {
    // Goes backwards to meet the latest trick first. The owner of a round's first card is its
    // leader, so a stored round must not be empty.
    const auto led = std::find_if(game_.rounds.rbegin(), game_.rounds.rend(),
                                  [&](const Round& round) { return round.cards.front().ownerSeat == seat; });
    return led == game_.rounds.rend() ? kNoSuit : led->cards.front().suit;
}

}  // namespace spades

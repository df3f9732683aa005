/*
 * Chooses what kind of hand the human gets and deals the stock to suit. chooseDeal reads the
 * settings, the stored counters and the shuffled stock; deal passes the chosen kind to a Dealer,
 * which moves cards from the deck into the seats' hands. Several choices are read off a "sign",
 * the first stock card that passes some test, so the shuffle decides them. In the shaped deals the
 * human's cards are drawn first, and the other seats share what is left.
 */
#include "model/dealing.h"

#include <algorithm>

#include "services/core/operations.h"

namespace spades {
namespace {

constexpr int kWinsBeforeSurprise = 3;

template <class Iterator, class Test>
const Card* firstCard(Iterator begin, Iterator end, Test test) {
    const auto found = std::find_if(begin, end, [&](const Card* card) { return test(*card); });
    return found == end ? nullptr : *found;
}

const Card* firstSideCard(const Cards& stock) {
    return firstCard(stock.begin(), stock.end(), [](const Card& card) { return !card.isSpade(); });
}

bool anyCard(const Card& /*card*/) {
    return true;
}

DealKind firstGameDeal(const Cards& stock) {
    if (stock.empty()) return DealKind::big;
    // Without the twos, twelve ranks fall into three groups of four by value % 3. A three (1)
    // means big; a five (3) means small, or random with nil bids off; a four (2) means random.
    const Card* sign = firstCard(stock.begin() + 1, stock.end(),
                                 [](const Card& card) { return !card.isSpade() && card.value != kTwo; });
    if (!sign || sign->value % 3 == 1) return DealKind::big;
    return sign->value % 3 == 0 && settings().nilbid.get() ? DealKind::small : DealKind::random;
}

int partnershipMatchesPlayed() {
    using enum LevelBracket;
    int matches = 0;
    for (const LevelBracket bracket : {beginner, intermediate, advanced, expert}) {
        matches += settings().statistic(Statistic::games, bracket, false).get();
    }
    return matches;
}

class Dealer {
public:
    Dealer(Deck& deck, const Game::Players& players) : deck_(deck), players_(players) {}

    void dealRandom() { fromTop({kLeftSeat, kTopSeat, kRightSeat, kHumanSeat}); }

    void dealSmall() {
        fromFront(kHumanSeat, 11, [](const Card& card) { return card.value < kTen; });
        fromFront(kHumanSeat, 2, anyCard);
        fromTop({kLeftSeat, kTopSeat, kRightSeat});
    }

    void dealBig() {
        // Both counts are read before any draw changes the stock. If the signs are a five (3) and
        // a four (2), the human gets three aces, two kings, 9 - 3 - 2 = 4 more spades and any four
        // cards, 13 in all.
        const int aces = countFrom(deck_.stock.begin(), deck_.stock.end());
        const int kings = countFrom(deck_.stock.rbegin(), deck_.stock.rend());
        const auto ofRank = [this](CardValue rank) {
            return [this, rank](const Card& card) {
                return card.value == getCardValueOf(rank, card.suit, deck_.trumps());
            };
        };
        fromFront(kHumanSeat, aces, ofRank(kAce));
        fromFront(kHumanSeat, kings, ofRank(kKing));
        fromFront(kHumanSeat, 9 - aces - kings, [](const Card& card) { return card.isSpade(); });
        fromFront(kHumanSeat, 4, anyCard);
        fromTop({kLeftSeat, kTopSeat, kRightSeat});
    }

    void dealSurprise() {
        fromTop({kHumanSeat});
        const Card* sign = firstSideCard(deck_.stock);
        const int target = sign && sign->value < kEight ? kRightSeat : kLeftSeat;
        const Suit withheld = humansBestSideSuit();
        // Must follow the human's deal, which fixes the suit. A withheld suit has at most 12 of
        // its cards among the 39 left, so at least 27 pass the test; kNoSuit lets them all pass.
        fromFront(target, kTricksPerHand, [withheld](const Card& card) { return card.suit != withheld; });
        if (target == kRightSeat) {
            fromTop({kLeftSeat, kTopSeat});
        } else {
            fromTop({kTopSeat, kRightSeat});
        }
    }

private:
    /// A number from 2 to 4 that the shuffle has decided.
    template <class Iterator>
    static int countFrom(Iterator begin, Iterator end) {
        const Card* sign = firstCard(begin, end, [](const Card& card) { return card.value >= 2 && card.value <= 4; });
        return sign ? sign->value : Operations::getRandomNumber(2, 4);
    }

    /// No suit for a hand of nothing but spades.
    [[nodiscard]] Suit humansBestSideSuit() const {
        const Card* best = nullptr;
        for (const Card* card : players_[kHumanSeat]->hand) {
            if (!card->isSpade() && (!best || card->value > best->value)) best = card;
        }
        return best ? best->suit : kNoSuit;
    }

    void fromTop(std::initializer_list<int> seats) {
        for (int round = 0; round < kTricksPerHand; ++round) {
            for (const int seat : seats) players_[seat]->addToHand(deck_.drawTop());
        }
    }

    /// Every deck has enough cards for each test used here.
    template <class Test>
    void fromFront(int seat, int count, Test test) {
        for (int i = 0; i < count; ++i) {
            const Card* card = firstCard(deck_.stock.begin(), deck_.stock.end(), test);
            players_[seat]->addToHand(deck_.drawCard(card->suit, card->value));
        }
    }

    Deck& deck_;
    const Game::Players& players_;
};

}  // namespace

std::string_view nameOf(DealKind kind) {
    constexpr std::array kNames{"HAND_RANDOM", "HAND_SMALL", "HAND_BIG", "HAND_RANDOM_SURPRISE"};
    // Indexed by the enum's number, so kNames must keep the order of DealKind.
    return kNames[static_cast<std::size_t>(kind)];
}

DealKind chooseDeal(const Cards& stock, RunMode runMode) {
    if (settings().isFirstGame) return firstGameDeal(stock);
    // More than three, so the fourth counted win triggers it; without the reset the next deals
    // would be surprises too.
    if (Settings::getNumberOfGamesWon() > kWinsBeforeSurprise) {
        Settings::setNumberOfGamesWon(0);
        return DealKind::surprise;
    }
    const int matches = partnershipMatchesPlayed();
    // After 3, 6 or 9 matches the deal is random. Zero is ruled out separately, because 0 % 3 is 0
    // too.
    if (Settings::getNumberOfGamesPlayed() >= Settings::getNumberOfGamesUpperLimit() ||
        (matches != 0 && matches % 3 == 0) || runMode != RunMode::normal) {
        return DealKind::random;
    }
    const Card* sign = firstSideCard(stock);
    // A two, three or four with nil bids on gives a small hand; a higher sign, or none, gives a
    // big one.
    return sign && sign->value <= kFour && settings().nilbid.get() ? DealKind::small : DealKind::big;
}

void deal(DealKind kind, Deck& deck, const Game::Players& players) {
    Dealer dealer(deck, players);
    switch (kind) {
        case DealKind::random: dealer.dealRandom(); break;
        case DealKind::small: dealer.dealSmall(); break;
        case DealKind::big: dealer.dealBig(); break;
        case DealKind::surprise: dealer.dealSurprise(); break;
    }
}

}  // namespace spades

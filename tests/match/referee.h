/*
 * Replays hands of Spades on plain number pairs and keeps its own tricks, bags and totals. A hand
 * goes through deal, then thirteen rounds of four play calls and one closeTrick, then score with
 * the four bids. The caller must close a trick after its fourth card, because play does not do so.
 * Totals, bags and the first leader carry over from hand to hand, while deal clears the tricks
 * taken.
 */
#pragma once

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

namespace spades::test {

/// The rules of Spades a second time, in plain numbers, to judge the model by. It includes nothing of the game.
class Referee {
public:
    /// Suit and value.
    using Card = std::pair<int, int>;
    using Hands = std::array<std::set<Card>, 4>;

    // The variant picks the row of cards left out in deck(), so it runs from 0 to 5. The nil
    // points are won or lost whole and count double for a bid of 14.
    struct Rules {
        int variant;
        bool solo;
        int nil;
        int overtrick;
        bool bags;
    };

    explicit Referee(Rules rules) : totals(rules.solo ? 4 : 2), rules_(rules), bags_(totals.size()) {}

    Hands hands;
    std::array<int, 4> tricks{};
    std::vector<int> totals;

    /// False unless the hands are thirteen cards each of the variant's deck.
    bool deal(const Hands& dealt) {
        hands = dealt;
        tricks = {};
        broken_ = false;
        leader_ = firstLeader_ = (firstLeader_ + 1) % 4;
        std::set<Card> all;
        for (const auto& hand : hands) all.insert(hand.begin(), hand.end());
        return all == deck() && std::ranges::all_of(hands, [](const auto& hand) { return hand.size() == 13; });
    }

    /// False unless it is that seat's turn and the card is legal.
    bool play(int seat, Card card) {
        // The turn is tested first, so a card from the wrong seat stays in the hand. Past that
        // point the card is gone, and holds looks at what is left.
        if (seat != (leader_ + static_cast<int>(trick_.size())) % 4 || hands[seat].erase(card) == 0) return false;
        const auto holds = [&](auto test) { return std::ranges::any_of(hands[seat], test, &Card::first); };
        if (trick_.empty()) {
            if (card.first == kTrump && !broken_ && holds([](int suit) { return suit != kTrump; })) return false;
        } else if (card.first != trick_[0].first && holds([&](int suit) { return suit == trick_[0].first; })) {
            return false;
        }
        broken_ = broken_ || card.first == kTrump;
        trick_.push_back(card);
        return true;
    }

    /// The taker.
    int closeTrick() {
        // A trump scores at least 100 and so beats any card of the suit led; a discard scores -1
        // and cannot take the trick.
        const auto strength = [&](Card card) {
            if (card.first == kTrump) return 100 + card.second;
            return card.first == trick_[0].first ? card.second : -1;
        };
        leader_ = (leader_ + static_cast<int>(std::ranges::max_element(trick_, {}, strength) - trick_.begin())) % 4;
        ++tricks[leader_];
        trick_.clear();
        return leader_;
    }

    void score(const std::array<int, 4>& bids) {
        for (std::size_t side = 0; side < totals.size(); ++side) {
            int promised = 0;
            int counted = 0;
            int taken = 0;
            for (std::size_t seat = 0; seat < 4; ++seat) {
                // In a partnership seats 1 and 3 form side 0 and seats 0 and 2 form side 1; in a
                // solo match the seat is the side.
                if ((rules_.solo ? seat : (seat + 1) % 2) != side) continue;
                taken += tricks[seat];
                if (bids[seat] % 14 == 0) {
                    totals[side] += (tricks[seat] == 0 ? 1 : -1) * (bids[seat] == 14 ? 2 : 1) * rules_.nil;
                } else {
                    promised += bids[seat];
                    counted += tricks[seat];
                }
            }
            totals[side] +=
                counted < promised ? -10 * promised : 10 * promised + rules_.overtrick * (counted - promised);
            // Tricks of a nil bidder count here though not towards the promise: a failed nil with
            // 2 tricks beside a bid of 4 made exactly adds 2 bags.
            if (rules_.bags && taken > promised) bags_[side] += taken - promised;
            for (; bags_[side] >= 10; bags_[side] -= 10) totals[side] -= 100;
        }
    }

private:
    static constexpr int kTrump = 3;

    [[nodiscard]] std::set<Card> deck() const {
        const std::vector<Card> missing[] = {{},
                                             {{1, 0}, {2, 0}},
                                             {{1, 0}, {2, 0}, {3, 0}},
                                             {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                                             {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                                             {{1, 9}, {3, 9}}};
        std::set<Card> cards;
        for (int i = 0; i < 52; ++i) cards.emplace(i / 13, i % 13);
        for (const Card& card : missing[rules_.variant]) cards.erase(card);
        // Fills the gaps with trumps above the ace, which is 12: two cards left out bring in 13
        // and 14, four bring in 13 to 16.
        for (int value = 13; cards.size() < 52; ++value) cards.emplace(kTrump, value);
        return cards;
    }

    Rules rules_;
    std::vector<int> bags_;
    std::vector<Card> trick_;
    // The first deal moves this on to seat 3.
    int firstLeader_ = 2;
    int leader_ = 0;
    bool broken_ = false;
};

}  // namespace spades::test

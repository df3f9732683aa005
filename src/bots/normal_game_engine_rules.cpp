// The engine's bid estimate and its stricter rule of play. The game uses neither.

#include "bots/base_logic.h"
#include "bots/normal_game_engine.h"

namespace spades {

std::array<int, 2> NormalGameEngine::kacMacaAlir(int seat) const {
    const Cards& hand = game->players[seat]->hand;
    const int tricks = eldekilerKacMacaAlir(hand);
    const bool shortSuit = std::ranges::any_of(kSideSuits, [&](Suit suit) { return countOfSuit(hand, suit) <= 1; });
    // An estimate of 0 stands only when nil bids are enabled and each side suit has at least two
    // cards; otherwise it becomes 1.
    return {kSpades, tricks == 0 && (shortSuit || !settings().nilbid.get()) ? 1 : tricks};
}

int NormalGameEngine::eldekilerKacMacaAlir(const Cards& hand) const {
    const Cards sideCards = BaseLogic::getCardsNotOnSuit(hand, kSpades);
    const auto held = [&](CardValue rank) {
        const auto isRank = [&](const Card* card) { return card->value == game->getCardValueOf(rank, card->suit); };
        return static_cast<int>(std::ranges::count_if(sideCards, isRank));
    };
    const std::array counts{countOfSuit(hand, kClubs), countOfSuit(hand, kDiamonds), countOfSuit(hand, kHearts),
                            countOfSuit(hand, kSpades)};
    // The halving rounds down over kings and queens together: one ace, two kings and a queen give
    // 1 + 3 / 2 = 2. Spades are left out of these counts and valued separately.
    return held(kAce) + (held(kKing) + held(kQueen)) / 2 +
           eldekiKozlarKacMacaAlir(BaseLogic::getCardsOnSuit(hand, kSpades), counts);
}

// Expects `trumps` sorted from low to high, and takes a copy because it uses the cards up. For
// two, five, nine and ace, the ace scores 1, the missing king costs the two, and the five and nine
// remain: 3 tricks if the hand can ruff, else 1.
int NormalGameEngine::eldekiKozlarKacMacaAlir(Cards trumps, const std::array<int, kSuits>& counts) {
    // The ace and the king each take a trick, or cost the lowest trump when they are missing.
    int tricks = 0;
    for (const CardValue honour : {kAce, kKing}) {
        if (trumps.empty()) return tricks;
        if (trumps.back()->value == honour) {
            ++tricks;
            trumps.pop_back();
        } else {
            trumps.erase(trumps.begin());
        }
    }
    // Leftover trumps count one trick each, but only if some side suit is short enough to run out
    // early.
    const bool canRuff = std::min({counts[0], counts[1], counts[2]}) <= 2;
    return canRuff ? tricks + static_cast<int>(trumps.size()) : tricks;
}

bool NormalGameEngine::isPlayableCard(int seat, const Card& card, Suit trump) const {
    Card candidate = card;
    Cards hand = game->players[seat]->hand;
    // The card is judged as if it were in the hand, so the suit counts below include it. The list
    // is a copy, and the pointer to `candidate` ends with this call.
    if (!BaseLogic::CardsContain(hand, card)) hand.push_back(&candidate);

    const Cards& table = game->currentTrick;
    if (table.empty()) return kozCiktiMi(trump) || card.suit != trump || butunKartlarKozMu(hand, trump);

    // A card passes if it beats the suit's best on the table, or if the hand's best cannot.
    // Against a nine, a hand of five and jack must play the jack, while one of five and seven may
    // play either.
    const auto headsIfAble = [&](Suit suit) {
        const int toBeat = destedekiEnBuyukKartinNumarasi(table, suit);
        return card.CardIndexValue() > toBeat || destedekiEnBuyukKartinNumarasi(hand, suit) <= toBeat;
    };
    const Suit led = table.front()->suit;
    if (countOfSuit(hand, led) > 0) {
        // Once a side suit has been trumped, a higher card of it cannot win, so following suit is
        // enough.
        const bool ruffed = led != trump && countOfSuit(table, trump) > 0;
        return card.suit == led && (ruffed || headsIfAble(led));
    }
    return countOfSuit(hand, trump) == 0 || (card.suit == trump && headsIfAble(trump));
}

}  // namespace spades

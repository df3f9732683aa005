/*
 * Supplies the card-list questions that the bots' bidding and leads are built from. The functions
 * are static and keep no state; the filters rest on cardsWhere and the single-card searches on
 * firstCardWhere or findCard. Lists hold pointers, so a result refers to the same cards as the
 * list it came from, and a mark set on a card shows through both.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <string>

#include "model/card.h"

namespace spades {

/// Questions about lists of cards. Results keep the list's order, ties go to the earlier card, and null means none.
struct BaseLogic {
    // `test` takes a card by reference, so the list must not contain null pointers.
    template <class Test>
    [[nodiscard]] static Cards cardsWhere(const Cards& cards, Test test) {
        Cards result;
        // The result can't be longer than the input, so one allocation is enough.
        result.reserve(cards.size());
        std::ranges::copy_if(cards, std::back_inserter(result), [&](const Card* card) { return test(*card); });
        return result;
    }

    template <class Test>
    [[nodiscard]] static Card* firstCardWhere(const Cards& cards, Test test) {
        // The search stops at the first match, so the list's order decides which of several
        // fitting cards is returned.
        const auto found = std::ranges::find_if(cards, [&](const Card* card) { return test(*card); });
        return found == cards.end() ? nullptr : *found;
    }

    /// The first choice that exists.
    [[nodiscard]] static Card* firstOf(Card* choice, Card* otherwise) { return choice ? choice : otherwise; }

    [[nodiscard]] static Card* getSmallestCard(const Cards& cards);
    [[nodiscard]] static Card* getHighestCard(const Cards& cards);
    [[nodiscard]] static Card* getSmallestCardOfGoodness(const Cards& cards);
    [[nodiscard]] static Card* getHighestCardOfGoodness(const Cards& cards);

    [[nodiscard]] static Cards getCardsOnSuit(const Cards& cards, Suit suit);
    [[nodiscard]] static Cards getCardsNotOnSuit(const Cards& cards, Suit suit);
    [[nodiscard]] static Cards getSmallerCards(const Cards& cards, CardValue value);
    [[nodiscard]] static Cards getHigherCards(const Cards& cards, CardValue value);

    // Only suit and value of the probe count. The result is the list's own card, not the probe, so
    // a temporary will do as probe.
    [[nodiscard]] static Card* getCard(const Cards& cards, const Card& probe) {
        return findCard(cards, probe.suit, probe.value);
    }
    [[nodiscard]] static bool CardsContain(const Cards& cards, const Card& probe) {
        return getCard(cards, probe) != nullptr;
    }

    /// Of each run of consecutive values in a suit, only the top card; in hand order.
    [[nodiscard]] static Cards removeLowerAdjacentCards(Cards cards);
    // Reorders the caller's list in place, unlike removeLowerAdjacentCards, which sorts a copy.
    static void sortPlayable(Cards& cards) { std::ranges::sort(cards, handOrder); }

    [[nodiscard]] static bool SuitsContain(const std::vector<Suit>& suits, Suit suit);
    [[nodiscard]] static bool CardValuesContain(const std::vector<CardValue>& values, CardValue value);
    // The number that SuitValueString turns into a name.
    [[nodiscard]] static int SuitValueInt(Suit suit) { return suit; }
    [[nodiscard]] static int CardValueInt(CardValue value) { return value; }
    [[nodiscard]] static std::string SuitValueString(int suit);
};

}  // namespace spades

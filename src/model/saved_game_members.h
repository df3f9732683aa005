#pragma once

#include "model/saved_game.h"

// The layout of the saved match, stated once for both the writer and the reader: every member's name, in the order in
// which it is written. `Json` is one of the two; the reader is handed things to fill, the writer constant ones.
//
//   json.value(name, x)          an int, flag, float, text or enumeration; absent reads as zero or false
//   json.valueOr(name, x, v)     the same, but absent reads as v
//   json.maybe(name, x)          an optional value: absent reads as nothing, and nothing is not written
//   json.bit(name, flag)         a flag kept as 1 or 0
//   json.array(name, list, f)    an array of objects, each laid out by f
//   json.leadingElements(...)    the same for a fixed list, of which the array may hold only the first elements
//   json.object(name, f)         an object laid out by f
//   json.has(name)               whether the member is there; for the writer it always is

namespace spades::savedGameMembers {

inline constexpr const char* kEndMarker = "endendend202";

inline std::string numbered(std::string_view stem, std::size_t index) {
    return std::string(stem) + static_cast<char>('0' + index);
}

template <class Json>
void row(Json& json, std::string_view stem, auto& values) {
    for (std::size_t i = 0; i < values.size(); ++i) json.value(numbered(stem, i), values[i]);
}

template <class Json>
void rowWithHistory(Json& json, std::string_view stem, auto& values, auto& history) {
    row(json, stem, values);
    const std::string name = std::string(stem) + 'a';
    json.array(name, history, [&](Json& element, auto& past) { row(element, name, past); });
}

template <class Json>
void cards(Json& json, std::string_view name, auto& list) {
    json.array(name, list, [](Json& element, auto& card) {
        element.value("s", card.suit);
        element.value("v", card.value);
        if (element.has("so")) {
            element.value("so", card.suitOnScreen);
            element.value("vs", card.valueOnScreen);
        } else if constexpr (Json::kReads) {
            card.suitOnScreen = card.suit;
            card.valueOnScreen = card.value;
        }
        element.value("i", card.handIndex);
        element.bit("m", card.playable);
        element.value("r", card.rotation);
        element.value("p", card.ownerSeat);
    });
}

template <class Json>
void tracking(Json& json, auto& state) {
    json.leadingElements("pli", state.playerSuits, [](Json& element, auto& flags) { row(element, "pli", flags); });
    for (const Suit suit : kAllSuits) {
        json.array(numbered("plr", suit), state.unplayedValues[suit],
                   [](Json& element, auto& value) { element.value("v", value); });
    }
}

template <class Json>
void seat(Json& json, auto& saved) {
    json.value("n", saved.state.name);
    json.value("p", saved.state.points);
    json.value("pb", saved.state.playerBid);
    json.value("pp", saved.state.partnerBid);
    json.value("lb", saved.state.nextPlayerBid);
    json.value("rb", saved.state.previousPlayerBid);
    json.value("pt", saved.playerType);
    if constexpr (Json::kReads) {
        if (saved.playerType != enumPlayerType::human) saved.tracking.emplace();
    }
    if (saved.tracking) json.object("ptl", [&](Json& inner) { tracking(inner, *saved.tracking); });
    cards(json, "hand", saved.hand);
}

template <class Json>
void root(Json& json, auto& document) {
    auto& table = document.table;
    json.value("gameIsInBiddingMode", table.gameIsInBiddingMode);
    json.maybe("handNotShownYet", table.handNotShownYet);
    json.valueOr("PassCardsPutBelow", table.PassCardsPutBelow, true);
    row(json, "botPlayerPictureIndexes", table.botPictureIndexes);
    json.valueOr("watchSeeLeft", table.watchSeeLeft, 1);

    auto& state = document.state;
    json.value("fp", state.firstPlayer);
    json.value("hhb", state.spadesBroken);
    json.value("rn", state.trickNumber);
    json.value("pn", state.turnInTrick);
    json.value("do", state.playedCount);
    json.value("sn", state.handCount);
    json.value("bdhhb", document.spadesBrokenPending);
    json.value("bdhhbo", document.spadesAnimationShown);
    cards(json, "cr", document.currentTrick);
    json.array("rouplayed", state.rounds, [](Json& element, auto& round) {
        element.value("rpfp", round.firstPlayer);
        element.value("rpta", round.taker);
        cards(element, "rphand", round.cards);
    });
    rowWithHistory(json, "ps", state.tricksTaken, state.tricksHistory);
    rowWithHistory(json, "pb", state.handBids, state.bidsHistory);
    rowWithHistory(json, "pg", state.overtricks, state.overtricksHistory);
    rowWithHistory(json, "ts", state.teamHandScore, state.teamHandScoreHistory);
    rowWithHistory(json, "tg", state.teamBags, state.teamBagsHistory);
    json.array("playerOrder", document.seats, [](Json& element, auto& saved) { seat(element, saved); });
    json.object("cardsPlayed", [&](Json& deck) {
        cards(deck, "allCards", document.stock);
        cards(deck, "invertDeck", document.drawnCards);
        deck.value("initCounter", document.needsInit);
    });
}

}  // namespace spades::savedGameMembers

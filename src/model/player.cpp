/*
 * Keeps a seat's hand as pointers to cards and answers questions about it. Cards are appended by
 * `addToHand`, and `sortHand` then puts them in order and numbers their positions. The searches
 * only read the hand, and a human's card leaves it by its index.
 */
#include "model/player.h"

#include <fmt/core.h>

#include <algorithm>

namespace spades {

Player::Player(std::string displayName, int seatNumber, enumPlayerType kind)
    : PlayerState{std::move(displayName)}, seat(seatNumber), playerType(kind) {}

void Player::addToHand(Card* card) {
    card->ownerSeat = seat;
    hand.push_back(card);
}

void Player::sortHand() {
    std::ranges::sort(hand, handOrder);
    int index = 0;
    for (Card* card : hand) card->handIndex = index++;
}

bool Player::checkSuit(Suit suit) const {
    return std::ranges::find(hand, suit, &Card::suit) != hand.end();
}

bool Player::hasAllSpades() const {
    // True for an empty hand as well, which `Game::isLegal` relies on when the last card has
    // already been taken out.
    return std::ranges::all_of(hand, &Card::isSpade);
}

Suit Player::getFirstSuit(const Cards& cards) {
    return cards.empty() ? kNoSuit : cards.front()->suit;
}

Player::SuitRange Player::getSuitRange(Suit suit, const Cards& cards) {
    const auto start = std::ranges::find(cards, suit, &Card::suit);
    if (start == cards.end()) return {};
    // Expects the cards of a suit side by side. In club, club, heart, heart, heart the hearts give
    // 2 and 5, the end being exclusive.
    const auto end = std::find_if(start, cards.end(), [&](const Card* card) { return card->suit != suit; });
    return {static_cast<int>(start - cards.begin()), static_cast<int>(end - cards.begin())};
}

int Player::FindCardIndex(Suit suit, CardValue value, int first, int last) const {
    // Bounds beyond the hand are cut down, so 0 to 13 works for a hand of five cards.
    for (int i = std::max(first, 0); i < last && i < std::ssize(hand); ++i) {
        if (hand[i]->equals({suit, value})) return i;
    }
    return -1;
}

int Player::getNumberOfCardsInSuit(Suit suit, int first, int last) const {
    int count = 0;
    for (int i = std::max(first, 0); i < last && i < std::ssize(hand); ++i) count += hand[i]->suit == suit ? 1 : 0;
    return count;
}

void Player::printHand() const {
    fmt::print("{}: ->>", seat);
    for (const Card* card : hand) fmt::print("{}, ", card->printCard());
    fmt::print("\n");
}

void Player::clearPlayer() {
    clearHand();
    points = 0;
}

Card* HumanPlayer::humanPlayedCard(int index) {
    if (index < 0 || index >= std::ssize(hand)) return nullptr;
    Card* card = hand[index];
    hand.erase(hand.begin() + index);
    return card;
}

}  // namespace spades

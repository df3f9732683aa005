/*
 * Draws pictures and a plausible wealth for the computer seats, at random and without keeping any
 * state between calls.
 */
#include "scenes/table/bot_identities.h"

#include <cmath>

#include "scenes/table/table_context.h"
#include "services/core/operations.h"

namespace spades {

BotPictures drawBotPictures(int playerAvatar) {
    std::vector<int> pool;
    for (int avatar = 0; avatar < kAvatarCount; ++avatar) {
        if (avatar != playerAvatar) pool.push_back(avatar);
    }
    BotPictures pictures{};
    for (const int seat : kBotSeats) {
        // A partial shuffle: the seat's entry is swapped with one at or after it, so pictures
        // already handed out are out of reach and cannot repeat.
        std::swap(pool[seat], pool[Operations::getRandomNumber(seat, static_cast<int>(pool.size()) - 1)]);
        pictures.at(seat) = pool[seat];
    }
    return pictures;
}

double inventBalance(double playerCoins, int betStep) {
    const double chance = randomFraction();
    // Between 0.85 and 1.25 times the player's coins, or 5 to 100 when the player has none.
    const double balance = playerCoins > 0 ? playerCoins * (0.85 + 0.4 * chance) : 5 + 95 * chance;
    const double excess = std::fmod(balance, betStep);
    if (excess == 0) return balance;
    // Rounds up or down by chance: 1050 with a step of 100 has an excess of 50 and becomes 1100 or
    // 1000.
    return Operations::getRandomNumber(1, 2) == 1 ? balance - excess + betStep : balance - excess;
}

}  // namespace spades

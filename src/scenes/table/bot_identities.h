#pragma once

#include <array>

#include "model/seats.h"
#include "services/core/settings.h"

// Who the computer players appear to be.

namespace spades {

/// By avatar: each name suits its picture.
inline constexpr std::array<const char*, kAvatarCount> botNames{
    "James",  "Maria", "Daniel", "Aisha", "Walter", "Emma",  "Marcus", "Mei",    "Carlos", "Olivia", "Raj",
    "Grace",  "Henry", "Sofia",  "Kenji", "Nora",   "Omar",  "Ruby",   "Victor", "Priya",  "Leo",    "Hannah",
    "Samuel", "Clara", "Diego",  "Zoe",   "Arthur", "Leyla", "Oscar",  "Naomi",  "Felix",  "Rose",   "Ivan"};

/// The avatars of seats 0 to 2.
using BotPictures = std::array<int, kBotSeats.size()>;

/// Three different avatars, none of them the player's.
[[nodiscard]] BotPictures drawBotPictures(int playerAvatar);

/// A balance near the player's own, in whole steps of the room's stake.
[[nodiscard]] double inventBalance(double playerCoins, int betStep);

}  // namespace spades

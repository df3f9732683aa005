#pragma once

#include "monkey/dice.h"
#include "support/game/harness.h"

/// What the game finds on the device when it starts. All of this is for a game that is not running.
namespace spades::monkey {

enum class StoreKind { fresh, poor, rich, damaged };

[[nodiscard]] const char* nameOf(StoreKind kind);
void prepareStore(StoreKind kind, test::Harness& game, Dice& dice);

/// Spoils some keys, the saved match or the store's whole file.
void damageStore(test::Harness& game, Dice& dice);

}  // namespace spades::monkey

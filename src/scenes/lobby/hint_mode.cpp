/*
 * Guards a one-time draw with a stored flag and corrects the showhint setting from the stored mode
 * on each call.
 */
#include "scenes/lobby/hint_mode.h"

#include "services/core/operations.h"
#include "services/core/settings.h"
#include "services/third_party_manager.h"

namespace spades {
namespace {

enum HintMode : int { kNotDrawn, kAutomatic, kOnButton };

bool hasEverFinishedADeal() {
    // A stored count of 0 differs from this default, so even a player without a win counts as
    // having finished a deal.
    constexpr int kNeverWritten = 25000;
    return keys::NumberOfGamesWon.getOr(kNeverWritten) != kNeverWritten;
}

void drawHintMode() {
    // A roll of 51 gives kAutomatic, one of 50 kOnButton.
    const HintMode mode = Operations::getRandomNumber(1, 100) > 50 ? kAutomatic : kOnButton;
    settings().showhint.set(true);
    settings().hintmode.set(mode);
    ThirdPartyManager::logEvent("AB_TEST", "HINT_MODE", mode == kAutomatic ? "HINT_AUTO" : "HINT_BUTTON", mode);
}

}  // namespace

void applyHintMode() {
    if (keys::first_game_254.get() == 1) {
        keys::first_game_254.set(0);
        if (!hasEverFinishedADeal()) drawHintMode();
    }
    const int mode = settings().settingHintMode();
    if (mode == kNotDrawn || mode == kOnButton) settings().showhint.set(false);
}

}  // namespace spades

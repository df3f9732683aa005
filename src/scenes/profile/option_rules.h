#pragma once

#include <vector>

#include "views/option_controls.h"

// What the controls that only the options screen has read and store.
namespace spades {

/// An option with a button for each of its choices.
struct ChoiceOption {
    std::vector<std::string> captions;
    /// None of the buttons, when the store holds something else.
    int (*chosen)();
    void (*choose)(int index);
    /// The keys of the texts that explain the choices, if any.
    std::vector<const char*> descriptions;
};

extern const SwitchOption kNotificationOption;
extern const SwitchOption kPartnershipOption;
extern const SwitchOption kNilBidOption;
extern const SwitchOption kBagsPenaltyOption;

[[nodiscard]] ChoiceOption biddingModeOption();
[[nodiscard]] ChoiceOption blindNilOption();
[[nodiscard]] ChoiceOption overtrickOption();
[[nodiscard]] ChoiceOption nilPointsOption();

/// Resets the rules of the game, and neither the solo mode nor any other option.
void restoreDefaultRules();

}  // namespace spades

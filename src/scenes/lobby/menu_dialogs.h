#pragma once

#include "views/screen.h"

/// The two dialogues that may cover the main menu when it opens.
namespace spades::menuDialogs {

inline constexpr const char* kConsentName = "admostUserConsentPopup";

/// Asks a second and last time for consent to advertising, of a player who declined at the table at least a day ago
/// and has won a match since.
void askForConsentIfDue(Screen& menu);

/// Offers our other card game, if `allowed` and the player is due an offer. A due offer counts even when not allowed.
void offerSisterGameIfDue(Screen& menu, bool allowed);

}  // namespace spades::menuDialogs

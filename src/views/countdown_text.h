#pragma once

#include <string>

namespace spades {

/// A wait as the gift and the wheel show it, in the player's language: "5h 3m", or " 12m" under an hour. A minute that
/// has begun counts as whole, except that the minutes never read 60.
[[nodiscard]] std::string countdownText(float secondsLeft);

}  // namespace spades

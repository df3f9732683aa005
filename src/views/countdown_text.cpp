/*
 * Turns a count of seconds into a short localized wait, dropping the hours when there are none and
 * reading a negative wait as zero.
 */
#include "views/countdown_text.h"

#include <fmt/core.h>

#include <algorithm>

#include "services/core/localization.h"

namespace spades {

std::string countdownText(float secondsLeft) {
    const auto seconds = static_cast<long long>(std::max(secondsLeft, 0.0f));
    const long long hours = seconds / 3600;
    // With 3599 s left, 59 + 1 is held at 59; with 0 s left it reads 1.
    const std::string minutes = fmt::format(" {}{}", std::min(seconds / 60 % 60 + 1, 59LL), localize("M"));
    return hours == 0 ? minutes : fmt::format("{}{}{}", hours, localize("H"), minutes);
}

}  // namespace spades

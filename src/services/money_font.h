#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "services/core/money_format.h"

namespace spades::moneyFormat {

/// The size of font at which `money(amount)` fits the player bar.
[[nodiscard]] int moneyFontSize(double amount);

/// Despite its name, the largest size of font at which `text` is narrower than `box`; the search starts at `size`.
[[nodiscard]] int createLabelToFitWidth(const std::string& text, int size, engine::Size box, const std::string& font);

}  // namespace spades::moneyFormat

#pragma once

#include <string>

/// Amounts of coins as text. The size of the font for one is in "services/money_font.h".
namespace spades::moneyFormat {

/// "1,234,567"; from a thousand million up, the thousands and a "K".
[[nodiscard]] std::string FormatWithCommas(double amount);

[[nodiscard]] inline std::string money(double amount) {
    return FormatWithCommas(amount);
}

/// Despite its name, the short form of an amount: "999", "1K", "1.5K", "1.2M", "2.5B", "1T".
[[nodiscard]] std::string BytesToSize(double amount);

}  // namespace spades::moneyFormat

/*
 * Writes coin amounts in a full form with commas and in a short form with a unit letter.
 */
#include "services/core/money_format.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "services/core/stringhelper.h"

namespace spades::moneyFormat {
namespace {

/// Commas in every language.
class comma_numpunct : public std::numpunct<char> {
protected:
    char do_thousands_sep() const override { return ','; }
    // The single group size of 3 repeats for all higher digits, so 1234567 gets two commas.
    std::string do_grouping() const override { return "\3"; }
};

struct Unit {
    float size;
    char letter;
};

// Largest first, since the first unit that fits is taken. A negative amount reaches no unit and is
// written in full.
constexpr std::array<Unit, 4> kUnits{{{1e12f, 'T'}, {1e9f, 'B'}, {1e6f, 'M'}, {1e3f, 'K'}}};

}  // namespace

std::string FormatWithCommas(double amount) {
    std::ostringstream text;
    text.imbue(std::locale(std::locale::classic(), new comma_numpunct));  // the locale owns its facets
    text << std::fixed << std::setprecision(0);
    if (amount >= 1e9) {
        // 1,234,567,890 becomes "1,234,567K"; the floor keeps it from rounding up.
        text << std::floor(amount / 1000) << 'K';
    } else {
        text << amount;
    }
    return text.str();
}

std::string BytesToSize(double amount) {
    for (const Unit& unit : kUnits) {
        if (amount < unit.size) continue;
        std::string text = fmt::format("{:.1f}{}", static_cast<float>(amount) / unit.size, unit.letter);
        stringhelper::eraseSubStr(text, ".0");
        return text;
    }
    // Adding zero turns the "-0" of a small debt into "0".
    return fmt::format("{:.0f}", std::trunc(amount) + 0.0);
}

}  // namespace spades::moneyFormat

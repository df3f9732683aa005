/*
 * Makes up names for computer players and builds the players that bear them. A name is a prefix, a
 * stem and a suffix picked independently, and makeBot gives a fresh one to whichever strategy
 * class it constructs.
 */
#include "match/bot_seats.h"

#include <cstdlib>

#include "bots/rule_based_player.h"
#include "match/spades.h"

namespace spades {
namespace {

// clang-format off
constexpr std::array NamePrefix{"", "al", "bel", "cor", "dom", "mar", "sept"};
constexpr std::array NameStem{"aur", "bell", "cand", "celer", "clar", "dext", "fab", "felic", "flor", "fort",
                              "gall", "jul", "laur", "luc", "magn", "nov", "prisc", "sever", "tull", "valer"};
constexpr std::array NameSuffix{"", "a", "o", "ia", "io", "us", "um", "ix",
                                "or", "ina", "ius", "ana", "ella", "anus", "inus", "etta"};
// clang-format on

/// Names play no part in a match, so they leave the shared generator alone.
template <std::size_t Size>
const char* anyOf(const std::array<const char*, Size>& syllables) {
    return syllables[arc4random() % Size];
}

}  // namespace

std::string Spades::generateName() {
    std::string name = anyOf(NamePrefix);
    name += anyOf(NameStem);
    name += anyOf(NameSuffix);
    // Works on a letter even after an empty prefix, since no stem is empty: "al", "bell" and "a"
    // give "Albella".
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return name;
}

void NameGen(char* buffer) {
    const std::string name = Spades::generateName();
    // `copy` writes no terminator and returns the count written, which is where the zero goes. The
    // longest names, such as "Septceleretta", take 13 characters and the zero.
    buffer[name.copy(buffer, name.size())] = '\0';
}

std::unique_ptr<Player> makeBot(enumPlayerType kind, int seat) {
    std::string name = Spades::generateName();
    switch (kind) {
        case enumPlayerType::ruleBased2: return std::make_unique<RuleBasedPlayer2>(std::move(name), seat);
        case enumPlayerType::ruleBasedSingle: return std::make_unique<RuleBasedPlayerSingle>(std::move(name), seat);
        default: return std::make_unique<RuleBasedPlayer1>(std::move(name), seat);
    }
}

}  // namespace spades

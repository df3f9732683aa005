/*
 * Works out which amounts are allowed at a level for gifts, level awards, videos and prizes. The
 * first three come from runs of multiples whose bounds move with the level, while prizes are cut
 * from a fixed ladder.
 */
#include "monkey/tariff.h"

#include <algorithm>
#include <iterator>

namespace spades::monkey::tariff {
namespace {

constexpr int kLastLevel = 2900;

// Both ends are included, and a `last` below `first` gives an empty list.
Amounts multiples(int first, int last, int unit) {
    Amounts amounts;
    for (int times = first; times <= last; ++times) amounts.push_back(times * unit);
    return amounts;
}

Amounts prizesBetween(int least, int most) {
    Amounts amounts{250,    500,    1'000,   2'000,   5'000,   10'000,  15'000,
                    25'000, 50'000, 100'000, 150'000, 250'000, 300'000, 500'000};
    std::erase_if(amounts, [=](int prize) { return prize < least || prize > most; });
    return amounts;
}

}  // namespace

Amounts gifts(int level) {
    level = std::clamp(level, 1, kLastLevel);
    if (level < 10) return multiples(level, level + 2, 50);
    // At level 12 this runs from 700 to 1700 in steps of 100.
    if (level < 20) return multiples(level - 5, level + 5, 100);
    if (level < 50) return multiples(level - 10, level, 150);
    return multiples(level - 10, level + 10, 200);
}

Amounts levelAwards(int level) {
    Amounts amounts = gifts(level);
    for (int& amount : amounts) amount *= 2;
    return amounts;
}

Amounts videos(int level) {
    level = std::clamp(level, 1, kLastLevel);
    // The short run below level 5 also keeps zero out: at level 4 the longer one would start at 0.
    return level < 5 ? multiples(level, level + 2, 50) : multiples(level - 4, level + 4, 100);
}

Amounts prizes(int level) {
    // Needs no clamp, since levels below 1 end up here and those above 80 in the last line.
    if (level <= 11) return prizesBetween(250, 2'000);
    if (level <= 15) return prizesBetween(250, 5'000);
    if (level <= 20) return prizesBetween(500, 15'000);
    if (level <= 30) return prizesBetween(500, 50'000);
    if (level <= 50) return prizesBetween(1'000, 100'000);
    if (level <= 60) return prizesBetween(1'000, 150'000);
    if (level <= 70) return prizesBetween(2'000, 250'000);
    if (level <= 80) return prizesBetween(5'000, 300'000);
    return prizesBetween(5'000, 500'000);
}

}  // namespace spades::monkey::tariff

/*
 * Draws random coin awards that scale with the player's level, and stores the drawn amount as the
 * pending award. It also holds a plain text replacement.
 */
#include "services/core/operations.h"

#include <algorithm>

#include "services/core/experience.h"
#include "services/core/settings.h"

namespace spades::Operations {
namespace {

constexpr int kFixedAward = 10;

// Level 9 draws 9 to 11 times 50, so 450 to 550 coins; level 10 draws 5 to 15 times 100, so 500 to
// 1500.
int drawGift(int level) {
    if (level <= 9) return getRandomNumber(level, level + 2) * 50;
    if (level <= 19) return getRandomNumber(level - 5, level + 5) * 100;
    if (level <= 49) return getRandomNumber(level - 10, level) * 150;
    return getRandomNumber(level - 10, level + 10) * 200;
}

int drawVideoAward(int level) {
    return level <= 4 ? getRandomNumber(level, level + 2) * 50 : getRandomNumber(level - 4, level + 4) * 100;
}

}  // namespace

int getRandomNumber(int lo, int hi) {
    return engine::platform().random.between(lo, hi);
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty text is found at every position, so the loop would never end.
    if (from.empty()) return;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

int getAwardAmount(int type) {
    // A damaged level must neither overflow the amount nor make a gift cost coins.
    const int level = std::clamp(settings().playerXLevel.get(), 1, Experience::kLastLevel);
    switch (type) {
        case kHourlyGiftAward: return drawGift(level);
        case kVideoAward: return drawVideoAward(level);
        // One draw is doubled, so level 1 gives 100, 200 or 300.
        case kSpareAward:
        case kLevelUpAward: return 2 * drawGift(level);
        default: return kFixedAward;
    }
}

int setAwardAmount(int type, bool extra) {
    // The marker is stored as it is, without a draw.
    const int amount = type == kNoCoinsAward ? type : getAwardAmount(type);
    keys::increasecoin.set(amount);
    keys::increasecoinextra.set(extra ? amount : 0);
    return amount;
}

}  // namespace spades::Operations

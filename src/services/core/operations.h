#pragma once

#include <string>
#include <string_view>

namespace spades {

/// The kinds of coin award whose amount grows with the player's level. Any other number is a fixed 10 coins.
enum AwardType : int {
    kHourlyGiftAward = 4,
    kVideoAward = 5,
    kSpareAward = 6,
    kLevelUpAward = 7,
    /// Stored as the amount, it marks a video that is watched for a favour at the table and pays no coins.
    kNoCoinsAward = -100,
};

/// The sprite-sheet operations of this namespace are in "services/sheets.h".
namespace Operations {

/// A draw from the shared generator, both ends included.
[[nodiscard]] int getRandomNumber(int lo, int hi);

/// Replaces every `from`, never looking into what it has put in. An empty `from` changes nothing.
void replaceAll(std::string& text, std::string_view from, std::string_view to);

/// Draws the coins of an award of that `AwardType` for the player's level.
[[nodiscard]] int getAwardAmount(int type);
/// Draws an award and stores it as the pending one, with as much again on top when `extra`. Returns the amount.
int setAwardAmount(int type, bool extra);

}  // namespace Operations
}  // namespace spades

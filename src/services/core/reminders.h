#pragma once

/// The five local notifications that call the player back: one for the hourly gift, and four after one, two, three and
/// seven days. Whether the player wants them is for the caller to check.
namespace spades::reminderNotifications {

/// Cancels the gift's reminder, and sets it anew unless the gift is ready already.
void armGift(int secondsLeft);
/// Cancels each of the four and sets it anew.
void armReturns();
void cancelGift();
void cancelReturns();

}  // namespace spades::reminderNotifications

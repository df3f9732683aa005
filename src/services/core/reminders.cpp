/*
 * Sets and cancels the reminders by fixed ids, cancelling an id before it is set again.
 */
#include "services/core/reminders.h"

#include <array>

#include "services/core/local_notification.h"
#include "services/core/localization.h"

namespace spades::reminderNotifications {
namespace {

/// A reminder's id is its usual delay in hours.
constexpr int kGiftId = 1;
// Each number is both id and delay: 24 means 24 * 3600 = 86,400 seconds. After a change here, the
// cancels no longer reach a reminder set under the old id.
constexpr std::array kReturnIds{24, 48, 72, 168};

void arm(int id, int seconds) {
    LocalNotification::cancel(id);
    if (seconds >= 1) LocalNotification::show(localize("DAILY_NOTIFICATION"), seconds, id);
}

}  // namespace

void armGift(int secondsLeft) {
    arm(kGiftId, secondsLeft);
}

void armReturns() {
    for (const int id : kReturnIds) arm(id, id * 3600);
}

void cancelGift() {
    LocalNotification::cancel(kGiftId);
}

void cancelReturns() {
    for (const int id : kReturnIds) LocalNotification::cancel(id);
}

}  // namespace spades::reminderNotifications

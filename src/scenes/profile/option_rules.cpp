/*
 * Ties the option controls to the stored settings. Each option pairs a function that reads the
 * store with one that writes it, so the option itself holds no state. The choice options also
 * translate between a button's index and the stored value. restoreDefaultRules writes to the same
 * settings directly, so a control shows the defaults only after it has read the store again.
 */
#include "scenes/profile/option_rules.h"

#include "services/core/localization.h"
#include "services/core/reminders.h"
#include "services/core/settings.h"
#include "services/core/timer_operations.h"

namespace spades {
namespace {

using BiddingMode = Settings::enumSettingBiddingMode;
using BlindNil = Settings::enumSettingBlindNil;

// Both reminders are armed or cancelled together. The gift reminder takes the time left on the
// bonus timer at this moment, so it fits only the countdown that is running now.
void setNotifications(bool on) {
    if (on) {
        reminderNotifications::armGift(static_cast<int>(bonusTimer.timeLeft()));
        reminderNotifications::armReturns();
    } else {
        reminderNotifications::cancelGift();
        reminderNotifications::cancelReturns();
    }
    settings().notification.set(on);
}

// The switch is the reverse of the stored key: on stores 0 and off stores 1. The option's reader
// treats everything but 1 as partnership.
void setPartnership(bool on) {
    keys::isSingleMode.set(on ? 0 : 1);
    engine::store().flush();
}

// Whiz forces nil bids on, but choosing another mode afterwards leaves them on.
void chooseBiddingMode(int index) {
    const auto mode = static_cast<BiddingMode>(index);
    settings().settingBiddingMode(mode);
    // Without nil, whiz would leave no choice at all.
    if (mode == BiddingMode::whiz) settings().nilbid.set(true);
}

// Keeps a blind nil worth twice a nil: 50 stores 50 and 100, and 100 stores 100 and 200, matching
// the captions in nilPointsOption.
void setNilPoints(int points) {
    settings().nilpoint.set(points);
    settings().blindnilpoint.set(2 * points);
}

}  // namespace

const SwitchOption kNotificationOption{[] { return settings().notification.get(); }, setNotifications};
const SwitchOption kPartnershipOption{[] { return keys::isSingleMode.get() != 1; }, setPartnership, "BT_DOUBLE",
                                      "BT_SINGLE"};
const SwitchOption kNilBidOption{[] { return settings().nilbid.get(); }, [](bool on) { settings().nilbid.set(on); }};
const SwitchOption kBagsPenaltyOption{[] { return settings().bagsPenalty.get(); },
                                      [](bool on) { settings().bagsPenalty.set(on); }, "OPT_BAGS_PENALTY_DESC",
                                      "OPT_BAGS_PENALTY_DESC"};

// The index is cast straight to BiddingMode and back, so captions and descriptions must keep the
// numeric order of the enum.
ChoiceOption biddingModeOption() {
    return {
        {localize("OPT_BIDDING_MODE_STANDARD"), localize("OPT_BIDDING_MODE_MIRROR"), localize("OPT_BIDDING_MODE_WHIZ")},
        [] { return static_cast<int>(settings().biddingmode.get()); },
        chooseBiddingMode,
        {"OPT_BIDDING_MODE_DESC_STANDARD", "OPT_BIDDING_MODE_DESC_MIRROR", "OPT_BIDDING_MODE_DESC_WHIZ"}};
}

// Here too the captions must follow the enum's numbers. The descriptions are left out, so that
// list is empty.
ChoiceOption blindNilOption() {
    return {
        {localize("OPT_BLIND_NIL_BID_ON"), localize("OPT_BLIND_NIL_BID_OFF"), localize("OPT_BLIND_NIL_BID_100BEHIND")},
        [] { return static_cast<int>(settings().blindnil.get()); },
        [](int index) { settings().settingBlindNil(static_cast<BlindNil>(index)); }};
}

ChoiceOption overtrickOption() {
    return {{"1", "0", "-1"},
            [] {
                const int points = settings().overtrick.get();
                // Button 0 stands for 1 point, button 1 for 0 and button 2 for -1, so 1 - x
                // converts both ways. A stored 2 is out of range and gives -1, which selects no
                // button.
                return points >= -1 && points <= 1 ? 1 - points : -1;
            },
            [](int index) { settings().overtrick.set(1 - index); }};
}

ChoiceOption nilPointsOption() {
    return {{"50 / 100", "100 / 200"},
            [] {
                const int points = settings().nilpoint.get();
                // 50 gives index 0 and 100 gives index 1, while 75 is no multiple of 50 and gives
                // -1.
                return points % 50 == 0 ? points / 50 - 1 : -1;
            },
            [](int index) { setNilPoints(50 * (index + 1)); }};
}

void restoreDefaultRules() {
    settings().bagsPenalty.set(true);
    settings().nilbid.set(true);
    settings().settingTrumps(Settings::enumSettingTrumps::standard);
    settings().settingBlindNil(BlindNil::offered);
    settings().settingBiddingMode(BiddingMode::standard);
    settings().overtrick.set(1);
    // Goes through setNilPoints so that the blind nil is reset as well, to 200.
    setNilPoints(100);
    settings().minbids.set(-1);
}

}  // namespace spades

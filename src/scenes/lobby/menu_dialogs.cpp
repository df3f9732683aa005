/*
 * Decides whether the consent question or the offer of the sister game is due, and puts it over
 * the menu. The answer to the consent pop-up comes back through answerConsent, which stores it and
 * removes the pop-up by its name.
 */
#include "scenes/lobby/menu_dialogs.h"

#include "services/core/build_settings.h"
#include "services/core/localization.h"
#include "services/core/timer_operations.h"
#include "views/launch_morvath.h"
#include "views/pop_up.h"
#include "views/screen_events.h"

namespace spades::menuDialogs {
namespace {

constexpr const char* kConsentCategory = "PRIVACY_POLICY";

enum ConsentChoice : int { kDecline, kAccept, kReadPolicy };
/// Values of "PRIVACY_POLICY_ACCEPTED".
enum Consent : int { kDeclinedForGood = -2, kDeclinedOnce = 0, kAccepted = 1 };

// Either final answer replaces kDeclinedOnce, so the question cannot come due again after it.
bool isConsentDue() {
    return keys::PRIVACY_POLICY_ACCEPTED.get() == kDeclinedOnce && keys::FIRST_WON.get() == 1 &&
           timerOperations::CheckWhetherTimeIsUp(-1);
}

// A choice that names no entry is no answer.
void answerConsent(Screen& menu, int choice) {
    switch (choice) {
        // Reading the policy is not an answer: this returns at once, and the dialogue stays open
        // for one.
        case kReadPolicy: engine::platform().device.openUrl(std::string(buildSettings::privacyPolicyUrl())); return;
        case kAccept:
            keys::PRIVACY_POLICY_ACCEPTED.set(kAccepted);
            logAction(kConsentCategory, "PRIVACY_POLICY_ACCEPTED2", 1);
            break;
        case kDecline:
            keys::PRIVACY_POLICY_ACCEPTED.set(kDeclinedForGood);
            logAction(kConsentCategory, "PRIVACY_POLICY_DENIED2", 0);
            break;
        default: return;
    }
    menu.removeChild(kConsentName);
}

}  // namespace

void askForConsentIfDue(Screen& menu) {
    if (!isConsentDue()) return;
    logAction(kConsentCategory, "PRIVACY_POLICY_ASKED2", 3);
    // The order must match ConsentChoice, because the pop-up reports the entry by number: 0
    // declines, 1 accepts, 2 opens the policy.
    std::vector<std::string> entries{localize("popup_privacy_policy_negative"),
                                     localize("popup_privacy_policy_positive"),
                                     "#" + localize("popup_admost_consent_link")};
    menu.add(std::make_unique<PopUp>(localize("popup_admost_consent_title"), localize("popup_admost_consent_content"),
                                     std::move(entries), [&menu](int choice) { answerConsent(menu, choice); }),
             {.name = kConsentName, .z = kTopmostZ});
}

void offerSisterGameIfDue(Screen& menu, bool allowed) {
    // The call has to stay on the left. With `allowed` first, && would skip it and a due offer
    // would go uncounted.
    if (ThirdPartyManager::ifLaunchMorvathGame() && allowed) LaunchMorvath::offer(menu);
}

}  // namespace spades::menuDialogs

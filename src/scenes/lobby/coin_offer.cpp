/*
 * Offers coins for a video and passes the player's answer to the owner's callbacks.
 */
#include "scenes/lobby/coin_offer.h"

#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "services/core/operations.h"
#include "views/screen_events.h"

namespace spades {

void CoinOffer::show(Screen& screen, const char* category) {
    // Fetched at the first showing only; later ones store the same amount again, so the message
    // and the pending award agree.
    if (!pendingEarnAmount_) pendingEarnAmount_ = Operations::getAwardAmount(kVideoAward);
    keys::increasecoin.set(*pendingEarnAmount_);
    keys::increasecoinextra.set(0);

    const std::string amount = moneyFormat::BytesToSize(*pendingEarnAmount_);
    ShowMessage{.listener = this, .message = localizeAt("REWARDED_VIDEO_MESSAGE", amount)}.show(screen);
    logAction(category, "WATCHAD_EARN_BUTTON_CLICK", wholeCoins());
}

}  // namespace spades

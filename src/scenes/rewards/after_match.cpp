/*
 * Settles what follows a match: a level reward, a top-up after a loss or a request for a review,
 * and then usually an interstitial ad. At most one of the three applies, and a new level comes
 * first whether the match was won or lost. InterstitialReport logs what the ad does under its own
 * category.
 */
#include "scenes/rewards/after_match.h"

#include <utility>

#include "services/core/local_notification.h"
#include "services/core/operations.h"
#include "services/sound_manager.h"
#include "views/low_balance_top_up.h"
#include "views/player_info_layer.h"
#include "views/screen_events.h"

namespace spades {
namespace {

constexpr int kFirstReviewLevel = 3;
constexpr int kReviewDecided = 2;

void rewardNewLevel(Screen& screen, const char* category, int previousLevel) {
    ThirdPartyManager::logEvent(category, "LEVEL_UP", std::to_string(previousLevel), playerLevel());
    SoundManager::playSound(SoundNames::bonus);
    const int award = Operations::getAwardAmount(kLevelUpAward);
    // The coins are credited before the balance is drawn, so the new total shows. The reward shown
    // next is therefore marked as already credited, or the award could count twice.
    creditCoins(award, nullptr);
    PlayerInfoLayer::showBalance(screen);
    RewardCoin{.amount = award, .credit = RewardCoin::Credit::already, .isNewLevel = true, .level = playerLevel()}.show(
        screen);
}

/// Returns whether it asked.
bool askForReviewOnce() {
    // Leaves before the state is touched, so a player below level 3 keeps the chance to be asked
    // later.
    if (playerLevel() < kFirstReviewLevel) return false;
    // The exchange stores the decided state even when the answer is no. From level 3 on, the first
    // call uses up the chance, also for a player whose rated key is already set.
    if (std::exchange(settings().rateMeState, kReviewDecided) == kReviewDecided || keys::ratedme.get()) return false;
    ThirdPartyManager::logEvent("REVIEW_EVENT", "REVIEW", "ON_RATE", playerLevel());
    keys::ratedme.set(true);
    LocalNotification::reviewMe();
    return true;
}

}  // namespace

int applyAfterMatchRules(Screen& screen, const Outcome& outcome) {
    const int previousLevel = settings().playerXLevelPrevious.get();
    // Stays 0 unless the match was lost without a new level.
    int topUp = 0;
    if (playerLevel() > previousLevel) {
        rewardNewLevel(screen, outcome.category, previousLevel);
    } else if (!outcome.won) {
        // The callback holds the screen by reference, so the screen must still exist when the
        // top-up closes.
        topUp = lowBalanceTopUp(screen, outcome.category,
                                {.onClosed = [&screen] { PlayerInfoLayer::showBalance(screen); }});
    } else if (askForReviewOnce()) {
        // A review request replaces the ad, so the player does not get both after one match.
        return 0;
    }
    ThirdPartyManager::showInterstitialAdNow(true, 100);
    return topUp;
}

void InterstitialReport::interstitialOnAdRevenuePaid(double revenue, const std::string& first,
                                                     const std::string& second) {
    ThirdPartyManager::logEvent(category_, "INTERSTITIAL_AD_REVENUE_PAID",
                                revenueLabel(revenue, first, second, "interstitial"), playerLevel());
}

void InterstitialReport::report(const char* action) const {
    // Adds the category and the present level, so callers name only the action.
    logAction(category_, action, playerLevel());
}

}  // namespace spades

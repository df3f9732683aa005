/*
 * Takes a video from the request to its reward, driven by the advertisement events. A request
 * shows the video at once if loading has been set up; otherwise it opens the waiting layer, and
 * rewardedOnReady goes on from there. Earning only sets a flag, which rewardedOnDismiss turns into
 * the reward.
 */
#include "views/rewarded_video.h"

#include <utility>

#include "views/ad_loading.h"
#include "views/screen_events.h"

namespace spades {

RewardedVideo::RewardedVideo(Setup setup) : setup_(std::move(setup)) {
    showAvailability();
}

// False only when loading has been set up and no video is there. Before that a request can still
// start the loading.
bool RewardedVideo::canBeOffered() {
    return ThirdPartyManager::isRewardedAdAvailableNow() || !ThirdPartyManager::isInitRewardedADone();
}

void RewardedVideo::request() {
    hasRequested_ = true;
    if (ThirdPartyManager::isInitRewardedADone()) {
        ThirdPartyManager::showRewardedAdNow();
        return;
    }
    AdLoading::show(*setup_.imListener.scene);
    ThirdPartyManager::initRewardedAd();
}

void RewardedVideo::request(const VideoEvents& events) {
    setEvents(events);
    request();
}

void RewardedVideo::showAvailability() {
    if (setup_.dimsButton) lightButton(canBeOffered());
}

void RewardedVideo::rewardedOnReady(const std::string& /*text*/) {
    if (!isOnScreen()) return;
    lightButton(true);
    tell(Step::ready);
    // Without a waiting layer to close, nobody is waiting: the button lights up, but no video
    // starts by itself.
    if (!AdLoading::close(*setup_.imListener.scene)) return;
    if (setup_.onLoaded) setup_.onLoaded();
    ThirdPartyManager::showRewardedAdNow();
}

void RewardedVideo::rewardedOnFail(int /*code*/) {
    if (!isOnScreen()) return;
    AdLoading::close(*setup_.imListener.scene);
    if (setup_.dimsButton) lightButton(false);
    tell(Step::failed);
}

void RewardedVideo::rewardedOnShow(const std::string& /*text*/) {
    tell(Step::shown);
}

void RewardedVideo::rewardedOnReward(int /*amount*/) {
    // A reward that arrives before this screen's first request is not counted.
    rewardEarned_ = hasRequested_;
    tell(Step::earned);
}

void RewardedVideo::rewardedOnDismiss(const std::string& /*text*/) {
    if (!isOnScreen()) return;
    // The flag is cleared as it is read, so a second dismissal cannot pay again and counts as
    // canceled.
    if (std::exchange(rewardEarned_, false)) {
        report(setup_.events.completed);
        if (setup_.onEarned) {
            setup_.onEarned();
        } else {
            setup_.imListener.reward();
        }
    } else {
        report(setup_.events.canceled);
    }
    showAvailability();
    tell(Step::dismissed);
}

void RewardedVideo::rewardedOnAdRevenuePaid(double revenue, const std::string& first, const std::string& second) {
    tell(Step::paid);
    if (*setup_.events.revenuePaid == '\0') return;
    ThirdPartyManager::logEvent(setup_.category, setup_.events.revenuePaid,
                                revenueLabel(revenue, first, second, "rewarded"), playerLevel());
}

void RewardedVideo::tell(Step step) const {
    // The check is repeated for each step, since a callback such as `onEarned` may have left the
    // screen.
    if (setup_.onStep && isOnScreen()) setup_.onStep(step);
}

void RewardedVideo::report(const char* action) const {
    if (*action != '\0') logAction(setup_.category, action, playerLevel());
}

void RewardedVideo::lightButton(bool lit) const {
    const auto show = [lit](engine::Node* node, int dimmed) {
        if (node) node->setOpacity(lit ? 255 : dimmed);
    };
    show(setup_.imListener.adButton, 75);
    show(setup_.imListener.adButtonLabel, 85);
    show(setup_.imListener.adButtonImage, 75);
}

bool RewardedVideo::isOnScreen() const {
    const Screen* screen = setup_.imListener.scene;
    return screen && screen->isRunning();
}

}  // namespace spades

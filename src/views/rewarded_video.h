#pragma once

#include <functional>
#include <string>

#include "services/core/ad_most_manager.h"
#include "views/reward_coin.h"

namespace spades {

/// The analytics actions by which a screen reports how a video ended. An empty one is not sent.
struct VideoEvents {
    const char* completed = "";
    const char* canceled = "";
    const char* revenuePaid = "";
};

/// The rewarded videos of a screen, from the request to the reward. A reward counts once, when the
/// video that earned it is dismissed. As a member of its screen, it has all advertisement events until the next screen
/// takes over.
class RewardedVideo final : private AdMostRewardedAdListener, private AdMostInterstitalAdListener {
public:
    enum class Step { ready, failed, shown, earned, dismissed, paid };

    struct Setup {
        /// Of the analytics events.
        const char* category = "";
        VideoEvents events;
        /// Its `scene` must be set.
        IMListener imListener;
        /// Whether the video button is dimmed while there is no video.
        bool dimsButton = false;
        /// What a watched video gives. Left empty, the pending award in coins.
        std::function<void()> onEarned;
        /// Called just before a video that the player had to wait for.
        std::function<void()> onLoaded;
        /// Told of each step of a video, after it has been dealt with here.
        std::function<void(Step)> onStep;
        /// For a screen that also shows interstitials.
        AdMostInterstitalAdListener* interstitials = nullptr;
    };

    explicit RewardedVideo(Setup setup);

    /// Whether there is a video, or may be one once loading has been set up.
    [[nodiscard]] static bool canBeOffered();

    /// Shows a video, behind the waiting layer if it has to be loaded first.
    void request();
    /// The same for a video with another purpose, and so with other events from now on.
    void request(const VideoEvents& events);
    void setEvents(const VideoEvents& events) { setup_.events = events; }

    /// Lights or dims the button of a screen that `dimsButton`, by `canBeOffered`.
    void showAvailability();

private:
    void rewardedOnReady(const std::string& text) override;
    void rewardedOnFail(int code) override;
    void rewardedOnShow(const std::string& text) override;
    void rewardedOnReward(int amount) override;
    void rewardedOnDismiss(const std::string& text) override;
    void rewardedOnAdRevenuePaid(double revenue, const std::string& first, const std::string& second) override;

    void tell(Step step) const;
    void report(const char* action) const;
    void lightButton(bool lit) const;
    /// False once the player has left, though the screen may live to the end of the frame.
    [[nodiscard]] bool isOnScreen() const;

    Setup setup_;
    /// Until then a reward is for a video of the screen before, and the pending award has nothing to do with it.
    bool hasRequested_ = false;
    bool rewardEarned_ = false;
    AdRegistration registration_{this, setup_.interstitials ? setup_.interstitials : this};
};

}  // namespace spades

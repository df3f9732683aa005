#pragma once

#include "services/native_callbacks.h"
#include "support/game/harness.h"

namespace spades::test {

/// What the Java layer has of rewarded videos. A harness starts with `notSetUp`.
enum class Videos { ready, none, notSetUp };

inline void setVideos(Harness& game, Videos videos) {
    game.java.answer("isRewardedAdAvailable", videos == Videos::ready);
    game.java.answer("isInitRewardedADone", videos != Videos::notSetUp);
}

[[nodiscard]] inline int videosShown(const Harness& game) {
    return static_cast<int>(game.java.calls("showRewardedAd").size());
}

/// The video that shows runs to its end and is closed, and no frame passes after that.
inline void finishVideo() {
    native::rewardedOnReward(1);
    native::rewardedOnDismiss("");
}

/// The player watches the video to its end, and closes it.
inline void watchVideo(Harness& game) {
    finishVideo();
    game.settle();
}

}  // namespace spades::test

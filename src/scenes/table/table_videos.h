#pragma once

#include "scenes/table/bidding.h"
#include "views/rewarded_video.h"
#include "views/show_message.h"

namespace spades {

/// What a rewarded video buys at the table: a look at the played tricks, once the match's free one is spent, and new
/// cards before the bid.
///
/// From the reward until it is handed over, half a second after the video has gone, the table takes no card and no bid.
class TableVideos final : private ShowMessageListener {
public:
    struct Hooks {
        std::function<bool()> awaitsHumanCard;
        /// Called only while the bid panel is open.
        std::function<void()> dealCardsAgain;
        /// Whether a video covers the screen.
        std::function<void(bool)> setBusy;
    };

    /// As long as it lives, the other kind of advertisement reports to `interstitials`.
    TableVideos(const TableContext& table, TableButtons& buttons, const Bidding& bidding, Hints& hints,
                LayerSwitch& layers, AdMostInterstitalAdListener& interstitials, Hooks hooks);

    /// The button of the played tricks, in its free and in its paid look.
    void showAdForPlayedCards();
    void dealAgainPressed();

private:
    enum class Purpose { none, playedCards, dealAgain };

    void ShowMessageOnOkClicked() override;
    void ShowMessageOnCancelClicked() override;
    void requestLook(const char* event);
    void request(Purpose purpose, const VideoEvents& events);

    [[nodiscard]] RewardedVideo::Setup videoSetup(AdMostInterstitalAdListener& interstitials);
    void follow(RewardedVideo::Step step);
    void showVideoAvailable(bool available);
    void holdTable(bool hold);
    void reward();
    void handOver(const char* timerKey, std::function<void()> prize);
    void showPlayedCards();

    const TableContext& table_;
    TableButtons& buttons_;
    const Bidding& bidding_;
    Hints& hints_;
    LayerSwitch& layers_;
    Hooks hooks_;
    /// A video that was closed early leaves it as it is.
    Purpose pendingRewardedPurpose_ = Purpose::none;
    /// A video has been asked for, and has neither failed nor been dismissed.
    bool videoUnderWay_ = false;
    bool holdsTable_ = false;
    RewardedVideo video_;
};

}  // namespace spades

/*
 * Sells two extras at the table for rewarded videos: a look at the played cards and a new deal
 * before the bid. A paid press ends in request(), which notes the purpose; the video then reports
 * its steps to follow() and its reward to reward(), which picks the prize by that purpose and
 * gives it to handOver(). Both holdTable() and handOver() cover the table through the shared layer
 * switch, so an opening without its closing would keep the prize waiting.
 */
#include "scenes/table/table_videos.h"

#include <utility>

#include "services/core/localization.h"
#include "services/sound_manager.h"
#include "views/played_cards_layer.h"
#include "views/screen_events.h"

namespace spades {

namespace {

// The table reports a completed video itself, since not each is rewarded.
constexpr VideoEvents kLookVideo{.canceled = "WATCHAD_SHOWPLAYEDCARDS_CANCELLED",
                                 .revenuePaid = "WATCHAD_SHOWPLAYEDCARDS_COMPLETED_REVENUE_PAID"};
constexpr VideoEvents kDealAgainVideo{.canceled = "WATCHAD_DEALCARDSAGAIN_CANCELLED",
                                      .revenuePaid = "WATCHAD_DEALCARDSAGAIN_COMPLETED_REVENUE_PAID"};
/// Stands in for the pending award of coins while a video is to pay for a look.
constexpr int kLookMarker = -100;
/// A dismissal may never be reported. A video that is still up after this long covers the table by itself.
constexpr float kLongestHold = 10;

void report(const char* action) {
    logAction(kGameEvent, action, playerLevel());
}

}  // namespace

TableVideos::TableVideos(const TableContext& table, TableButtons& buttons, const Bidding& bidding, Hints& hints,
                         LayerSwitch& layers, AdMostInterstitalAdListener& interstitials, Hooks hooks)
    : table_(table),
      buttons_(buttons),
      bidding_(bidding),
      hints_(hints),
      layers_(layers),
      hooks_(std::move(hooks)),
      video_(videoSetup(interstitials)) {}

// Runs while the constructor is still initializing members. `table_` can be used because `video_`
// is declared last. The callbacks hold `this`, so the object must stay at its address.
RewardedVideo::Setup TableVideos::videoSetup(AdMostInterstitalAdListener& interstitials) {
    return {.category = kGameEvent,
            .imListener = {.scene = &table_.scene},
            .onEarned = [this] { reward(); },
            .onStep = [this](RewardedVideo::Step step) { follow(step); },
            .interstitials = &interstitials};
}

// Asking

void TableVideos::showAdForPlayedCards() {
    const bool isFree = buttons_.watchSeeLeft > 0;
    const bool available = RewardedVideo::canBeOffered();
    buttons_.showVideoAvailable(available);
    // A free look needs no video, so it goes on even when none can be offered.
    if (!isFree && !available) return;

    hints_.setWaiting(false);
    if (isFree) {
        --buttons_.watchSeeLeft;
        report("SHOWPLAYEDCARDS_FREE");
        playClick();
        showPlayedCards();
    } else if (!RewardedVideo::canBeOffered()) {
        // The Java layer lets a video expire at any moment.
        report("WATCHAD_SHOWPLAYEDCARDS_NOREWARDEDAD");
    } else if (keys::PLAYEDCARDS_WATCHED_BEFORE.get() == 1) {
        // A stored 1 means that the question is still to be asked. Agreeing sets it to 0, while
        // cancelling leaves it, so the question comes back at the next paid press.
        ShowMessage{.listener = this, .message = localize("GB_CONFIRM_PLAYEDCARDS_WATCHVIDEO")}.show(table_.scene);
    } else {
        requestLook("WATCHAD_SHOWPLAYEDCARDS");
    }
    buttons_.watchSeeVisibility();
}

void TableVideos::ShowMessageOnOkClicked() {
    keys::PLAYEDCARDS_WATCHED_BEFORE.set(0);
    requestLook("WATCHAD_SHOWPLAYEDCARDS_FIRSTTIME");
    hints_.setWaiting(true);
}

void TableVideos::ShowMessageOnCancelClicked() {
    hints_.setWaiting(true);
}

void TableVideos::requestLook(const char* event) {
    report(event);
    // reward() gives the look only if this marker is still stored; another value written in the
    // meantime would cancel the prize.
    keys::increasecoin.set(kLookMarker);
    keys::increasecoinextra.set(0);
    request(Purpose::playedCards, kLookVideo);
}

void TableVideos::dealAgainPressed() {
    const bool available = RewardedVideo::canBeOffered();
    // The button must exist here, since its pointer is used without the test that
    // showVideoAvailable() makes.
    bidding_.dealAgainButton()->showVideoAvailable(available);
    if (!available) return table_.log("WATCHAD_DEALCARDSAGAIN_NOREWARDEDAD");
    if (layers_.layerIsOpen()) return;
    SoundManager::playSound(SoundNames::pass);
    table_.log("WATCHAD_DEALCARDSAGAIN");
    request(Purpose::dealAgain, kDealAgainVideo);
}

void TableVideos::request(Purpose purpose, const VideoEvents& events) {
    // Both are set before the request, so a step reported from within it would already find them.
    // This also replaces a purpose left over from a video that was closed early.
    pendingRewardedPurpose_ = purpose;
    videoUnderWay_ = true;
    video_.request(events);
}

// Watching

void TableVideos::follow(RewardedVideo::Step step) {
    using enum RewardedVideo::Step;
    if (step == ready || step == failed) showVideoAvailable(step == ready);
    if (step == shown) hooks_.setBusy(true);
    // Only a dismissal that is still to come would let go again.
    if (step == earned && videoUnderWay_) holdTable(true);
    // Revenue paid ends the busy state but does not release the table; that takes a failure or a
    // dismissal. With shown, earned, dismissed the table is held from the second step to the
    // third. With shown, dismissed, earned it is not held here at all, and handOver() alone covers
    // it.
    if (step == failed || step == dismissed || step == paid) hooks_.setBusy(false);
    if (step == failed || step == dismissed) {
        videoUnderWay_ = false;
        holdTable(false);
    }
}

void TableVideos::showVideoAvailable(bool available) {
    buttons_.showVideoAvailable(available);
    if (DealAgainButton* button = bidding_.dealAgainButton()) button->showVideoAvailable(available);
}

void TableVideos::holdTable(bool hold) {
    // exchange() stores the new state and returns the old one, so a repeated call stops here and
    // openings and closings stay paired. The timer below likewise does nothing if the table has
    // been let go by then.
    if (std::exchange(holdsTable_, hold) == hold) return;
    hold ? layers_.LayerIsOpening() : layers_.LayerIsClosing();
    if (hold) table_.scene.after(kLongestHold, "releaseTable", [this] { holdTable(false); });
}

// Rewarding

void TableVideos::reward() {
    if (pendingRewardedPurpose_ == Purpose::dealAgain) {
        report("WATCHAD_DEALCARDSAGAIN_COMPLETED");
        // The player may have bid before the video came up.
        handOver("dealCardsAgain", [this] {
            if (bidding_.awaitsBid()) hooks_.dealCardsAgain();
        });
    } else if (pendingRewardedPurpose_ == Purpose::playedCards && keys::increasecoin.get() == kLookMarker) {
        report("WATCHAD_SHOWPLAYEDCARDS_COMPLETED");
        // Or have played: the review would then hide a moving table, so the look is kept for the next turn.
        handOver("showPlayedCards", [this] {
            if (hooks_.awaitsHumanCard()) return showPlayedCards();
            buttons_.watchSeeLeft = 1;
        });
    } else {
        return;
    }
    // With the purpose cleared, a second reward for the same video ends in the branch above and
    // hands out nothing.
    pendingRewardedPurpose_ = Purpose::none;
    video_.setEvents({});
}

void TableVideos::handOver(const char* timerKey, std::function<void()> prize) {
    if (!table_.scene.hasTimer(timerKey)) layers_.LayerIsOpening();
    table_.scene.after(0.5f, timerKey, [this, prize = std::move(prize)] {
        // Its own opening has to be closed first, or whenUncovered() would be waiting for it. A
        // hold from holdTable() may still delay the prize.
        layers_.LayerIsClosing();
        layers_.whenUncovered(prize);
    });
}

void TableVideos::showPlayedCards() {
    // A free look has stopped the hints already, but agreeing to the message set them waiting
    // again, so they are stopped here for both ways in.
    hints_.setWaiting(false);
    const PlayedCardsLayer review{.createCard = [](const Card& card) { return createCardInterface(card, true); },
                                  .onClosed = [this] { hints_.hintOperations(true); }};
    review.show(table_.scene, table_.game().rounds, table_.game().currentTrick);
}

}  // namespace spades

/*
 * Checks what a rewarded video buys at the table, a look at the played cards or a new deal, and
 * what an interstitial holds up. A tap makes the request; the tests then play the ad service
 * themselves by calling the native callbacks in the order that a case needs, and a step or wait
 * lets the game act on them. WithVideos supplies a table with videos loaded, and VideoOutcome runs
 * each of its cases once per prize. Between tap and reward the stored increasecoin tells a look
 * from coins.
 */
#include "scenes/table/table_fixture.h"
#include "support/game/videos.h"

namespace spades::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

constexpr const char* kReview = "PlayedCardsLayerView";

/// At a table whose videos are loaded.
class WithVideos : public Seated {
public:
    explicit WithVideos(const Options& stored = {}) : Seated(stored) { setVideos(*this, Videos::ready); }

    /// Stops at the frame in which the video is dismissed.
    void runVideo(bool toTheEnd) {
        // The order matters: a reward counts when it comes before the dismissal, and without one
        // the video was closed early. The single step afterwards lets the game handle the reports
        // in its next frame.
        native::rewardedOnShow("");
        if (toTheEnd) native::rewardedOnReward(1);
        native::rewardedOnDismiss("");
        step();
    }

    // Uses up the look that costs nothing, after which watchVideoButton takes the place of
    // playedCardsButton. A failed ASSERT leaves this helper, not the calling test.
    void spendFreeLook() {
        ASSERT_TRUE(player.playUntil([this] { return shows("playedCardsButton"); }));
        tap("playedCardsButton");
        pressBack();
        settle();
    }

    // The cards in the order they lie in the hand, joined into one text, so that two deals can be
    // compared with a single ==.
    [[nodiscard]] std::string hand() const {
        std::string text;
        for (const CardNode* node : player.hand()) text += node->card().shorthand();
        return text;
    }
};

// Tells whether saving is allowed at this moment by really sending the app to the background and
// back, and watching the count of save events. It is held back while an ad is on screen.
bool isSavedInBackground(Harness& game) {
    const int before = game.eventCount("GAME_SAVE_GAME_ENDED");
    game.background();
    game.foreground();
    return game.eventCount("GAME_SAVE_GAME_ENDED") > before;
}

// Only a stored 1 asks first.
TEST(PaidLook, OnlyALookNeverConfirmedIsExplained) {
    // The game itself writes 0 once the explanation is confirmed; 2 stands for any other value
    // than 1. Both must go straight to the video.
    for (const int stored : {0, 2}) {
        WithVideos game({{"PLAYEDCARDS_WATCHED_BEFORE", stored}});
        game.spendFreeLook();
        game.tap("watchVideoButton");
        EXPECT_FALSE(game.shows("ShowMessageView")) << stored;
        EXPECT_EQ(videosShown(game), 1) << stored;
    }
}

TEST(PaidLook, TheFirstIsFreeAndTheFirstPaidOneIsExplained) {
    // The 7 is there to be overwritten: asking for the look must reset this amount to 0, as
    // checked below.
    WithVideos game({{"increasecoinextra", 7}});
    game.spendFreeLook();
    EXPECT_EQ(game.java.lastEvent("SHOWPLAYEDCARDS_FREE"), "GAME_EVENT SHOWPLAYEDCARDS_FREE 1");
    EXPECT_FALSE(game.shows("playedCardsButton"));

    game.tap("watchVideoButton");
    // Declining starts no video and does not count as confirmed, so the next tap explains again.
    game.tap("ShowMessageView/btnCancelNo");
    EXPECT_EQ(videosShown(game), 0);
    game.tap("watchVideoButton");
    game.tap("ShowMessageView/btnOk");
    EXPECT_EQ(videosShown(game), 1);
    EXPECT_EQ(game.eventCount("WATCHAD_SHOWPLAYEDCARDS_FIRSTTIME"), 1);
    // The fallback of 1 makes a missing entry fail the check, so the 0 must really have been
    // stored.
    EXPECT_EQ(engine::store().getInt("PLAYEDCARDS_WATCHED_BEFORE", 1), 0);
    // No coins are due for this video: the award is marked as a look.
    EXPECT_EQ(keys::increasecoin.get(), -100);
    EXPECT_EQ(keys::increasecoinextra.get(), 0);
    // Closed early, so no look was earned. The explanation is settled all the same: the next tap
    // goes straight to the second video and sends the plain event instead of the one for the first
    // time.
    game.runVideo(false);

    game.tap("watchVideoButton");
    EXPECT_EQ(videosShown(game), 2);
    EXPECT_EQ(game.eventCount("WATCHAD_SHOWPLAYEDCARDS"), 1);
    game.runVideo(true);
    // The review opens with a delay: not yet after 0.4 seconds, but by 0.6.
    game.wait(0.4);
    EXPECT_FALSE(game.shows(kReview));
    game.wait(0.2);
    EXPECT_TRUE(game.shows(kReview));

    game.pressBack();
    game.restart();
    EXPECT_TRUE(game.shows("watchVideoButton")) << "a restart brings no new free look";
}

TEST(PaidLook, TheFreeOneNeedsNoVideo) {
    Seated game;
    setVideos(game, Videos::none);
    ASSERT_TRUE(game.player.playUntil([&] { return game.shows("playedCardsButton"); }));
    game.tap("playedCardsButton");
    EXPECT_TRUE(game.shows(kReview));
    EXPECT_EQ(game.eventCount("SHOWPLAYEDCARDS_FREE"), 1);
}

TEST(PaidLook, IsGrantedOnlyWhileNoCoinsHaveTakenTheLooksPlace) {
    WithVideos game({{"PLAYEDCARDS_WATCHED_BEFORE", 0}});
    game.spendFreeLook();
    game.tap("watchVideoButton");
    // Coins that came meanwhile have replaced the marker of a look.
    keys::increasecoin.set(50);
    // Watched to the end, yet the reward finds 50 where the marker of a look, -100, was. No review
    // may open and no completed look may be reported.
    game.runVideo(true);
    game.wait(1);
    EXPECT_FALSE(game.shows(kReview));
    EXPECT_EQ(game.eventCount("WATCHAD_SHOWPLAYEDCARDS_COMPLETED"), 0);
}

TEST(PaidLook, IsKeptForTheNextTurnIfThePlayerHasPlayedMeanwhile) {
    WithVideos game({{"PLAYEDCARDS_WATCHED_BEFORE", 0}});
    game.spendFreeLook();
    game.tap("watchVideoButton");
    // The player's move comes between the tap and the reward, so the look can no longer open on
    // the turn it was asked for. It is offered on the next one as a free look, through
    // playedCardsButton.
    game.player.act();
    game.runVideo(true);
    ASSERT_TRUE(game.player.playUntil(Prompt::card));
    EXPECT_FALSE(game.shows(kReview));
    EXPECT_TRUE(game.shows("playedCardsButton"));
}

/// Each way in which a video can go, for each of the two things that it buys.
class VideoOutcome : public ::testing::TestWithParam<bool> {
protected:
    // A new deal is on offer while bidding, a look only during play, so the look's cases play on
    // first. The hand is noted after that, and the events so far are dropped so that a test sees
    // just those of its own video.
    void SetUp() override {
        ASSERT_TRUE(game.player.playUntil(Prompt::bid));
        if (isLook()) game.spendFreeLook();
        game.settle();
        dealt = game.hand();
        game.java.forgetCalls();
    }

    static bool isLook() { return GetParam(); }
    static std::string event(const std::string& ending) {
        return (isLook() ? "WATCHAD_SHOWPLAYEDCARDS" : "WATCHAD_DEALCARDSAGAIN") + ending;
    }
    void press() { game.tap(isLook() ? "watchVideoButton" : "dealAgainButton"); }
    // The deal-again button is dimmed through its parent, the look's button directly, so the
    // opacity is read from different nodes.
    [[nodiscard]] int opacity() const {
        return (isLook() ? game.find("watchVideoButton") : game.find("dealAgainButton")->parent())->opacity();
    }
    [[nodiscard]] bool isLit() const { return opacity() == 255; }
    /// The look's controls are dimmed further than the deal-again button.
    static int dimmed() { return isLook() ? 75 : 150; }

    /// Whether the prize has come since the last call. In any case the table is ready again, and no coin has moved.
    bool granted() {
        // Four seconds give a prize time to arrive, and also show that one which should not come
        // stays away.
        game.wait(4);
        const bool look = game.shows(kReview);
        const bool newCards = game.hand() != dealt;
        // Remembering the current hand lets a test call this twice: the second call reports just
        // what has changed since the first.
        dealt = game.hand();
        if (look) game.pressBack();
        // The prize that was not asked for must not come instead.
        EXPECT_FALSE(isLook() ? newCards : look);
        EXPECT_EQ(game.player.prompt(), isLook() ? Prompt::card : Prompt::bid);
        EXPECT_EQ(settings().coin.get(), coins);
        return look || newCards;
    }

    // Declared before coins, because members are initialised in this order and the balance has to
    // be read from this game. The stored 0 skips the explanation, so one tap asks for a video in
    // both kinds.
    WithVideos game{{{"PLAYEDCARDS_WATCHED_BEFORE", 0}}};
    float coins = settings().coin.get();
    std::string dealt;
};

TEST_P(VideoOutcome, Rewarded) {
    press();
    native::rewardedOnAdRevenuePaid(0.25, "a", "b");
    game.runVideo(true);
    // ElementsAre demands exactly these events in this order: the request, the revenue and, once
    // dismissed, the completion.
    EXPECT_THAT(game.java.events(), ElementsAre(event(""), event("_COMPLETED_REVENUE_PAID"), event("_COMPLETED")));
    EXPECT_EQ(game.java.lastEvent(event("_COMPLETED_REVENUE_PAID")), "GAME_EVENT 0.250000;a;b;rewarded 1");
    EXPECT_TRUE(granted());

    // The first reward has used up the request. A second video that nobody asked for brings
    // neither a prize nor an event, not even for its revenue.
    game.java.forgetCalls();
    native::rewardedOnAdRevenuePaid(0.25, "a", "b");
    game.runVideo(true);
    EXPECT_FALSE(granted()) << "nobody asked for this one";
    EXPECT_THAT(game.java.events(), ElementsAre());
}

TEST_P(VideoOutcome, ClosedEarly) {
    press();
    game.runVideo(false);
    EXPECT_FALSE(granted());
    EXPECT_THAT(game.java.events(), ElementsAre(event(""), event("_CANCELLED")));
}

TEST_P(VideoOutcome, NeverDismissed) {
    press();
    native::rewardedOnReward(1);
    // The reward alone is not enough: the prize waits for the dismissal, here for 7 seconds and
    // the 4 in granted(), while the table stays playable.
    game.wait(7);
    EXPECT_FALSE(granted());
}

TEST_P(VideoOutcome, Failed) {
    press();
    native::rewardedOnShow("");
    game.step();
    // While the video shows, going to the background must not save. The failure ends that state,
    // as the check below confirms.
    EXPECT_FALSE(isSavedInBackground(game));
    native::rewardedOnFail(3);
    EXPECT_FALSE(granted());
    EXPECT_EQ(opacity(), dimmed());
    EXPECT_TRUE(isSavedInBackground(game));

    // A newly loaded video lights the button again but must not start by itself, so the count
    // stays at the one already shown.
    native::rewardedOnReady("");
    game.step();
    EXPECT_TRUE(isLit());
    EXPECT_EQ(videosShown(game), 1) << "nobody is waiting for the new one";
}

TEST_P(VideoOutcome, NoneAvailable) {
    setVideos(game, Videos::none);
    press();
    EXPECT_FALSE(granted());
    EXPECT_EQ(opacity(), dimmed());
    if (isLook()) {
        EXPECT_EQ(game.find("watchVideoGlow")->opacity(), 75);
    }
    EXPECT_EQ(videosShown(game), 0);
    // Just the deal-again button reports the lack of a video with an event of its own; the look
    // shows it by its dimmed controls.
    EXPECT_EQ(game.eventCount(event("_NOREWARDEDAD")), isLook() ? 0 : 1);
}

TEST_P(VideoOutcome, LoadedLate) {
    setVideos(game, Videos::notSetUp);
    press();
    // Closing the loading view withdraws the request. The video that arrives afterwards must not
    // start, whereas in the second half, with the view left open, the same report starts it at
    // once.
    game.pressBack();
    native::rewardedOnReady("");
    EXPECT_FALSE(granted());
    EXPECT_EQ(videosShown(game), 0) << "the player gave up waiting";

    press();
    EXPECT_TRUE(game.shows("AdLoadingView"));
    native::rewardedOnReady("");
    game.step();
    EXPECT_FALSE(game.shows("AdLoadingView"));
    EXPECT_EQ(videosShown(game), 1);
    game.runVideo(true);
    EXPECT_TRUE(granted());
}

TEST_P(VideoOutcome, RewardReportedAfterTheDismissalLeavesTheTablePlayable) {
    press();
    game.runVideo(false);
    native::rewardedOnReward(1);
    EXPECT_FALSE(granted());
}

TEST_P(VideoOutcome, ThePrizeWaitsForALayerOpenedMeanwhile) {
    press();
    game.runVideo(true);
    // The back key opens the question about leaving the table in the very moment after the video.
    // The prize is held until that is declined, not dropped.
    game.pressBack();
    game.wait(3);
    EXPECT_FALSE(game.shows(kReview) || game.hand() != dealt);
    game.tap("btnCancelNo");
    EXPECT_TRUE(granted());
}

TEST_P(VideoOutcome, ArrivingAfterTheTableHasGone) {
    press();
    // Leaves the table while the video is still outstanding. Its reward then reaches the main
    // menu, where it may neither open a view nor turn into coins.
    game.pressBack();
    game.tap("btnOk");
    ASSERT_TRUE(game.waitFor("MainMenuScene"));
    const float before = settings().coin.get();
    game.runVideo(true);
    game.wait(1);
    EXPECT_FALSE(game.shows(kReview) || game.shows("RewardCoinView"));
    EXPECT_EQ(settings().coin.get(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, VideoOutcome, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Look" : "DealAgain"; });

TEST(DealAgain, EndsInFourValidBidsWhoeverBidsFirst) {
    WithVideos game({{"losing_score", 2000}, {"hintmode", 2}});
    std::vector<int> firstBidders;
    for (int hand = 1; hand <= kSeats; ++hand) {
        ASSERT_TRUE(game.player.playUntil(Prompt::bid));
        // Noted before the new deal. Over the four hands the first bid passes round the table, so
        // each position of the player in the order is covered.
        firstBidders.push_back(game.match().firstPlayer);
        game.settle();
        // The hint for the old cards is shown first, so the check further down proves that it is
        // worked out again for the new ones.
        game.tap("bidHintButton");
        game.tap("dealAgainButton");
        game.runVideo(true);
        // First the old panel has to go, then a prompt has to come; waiting for the prompt alone
        // could be satisfied by the one from before the deal.
        ASSERT_TRUE(game.waitUntil([&] { return !game.shows("bidPanel"); }));
        ASSERT_TRUE(game.waitUntil([&] { return game.player.prompt() != Prompt::nothing; }));
        ASSERT_EQ(game.player.prompt(), Prompt::bid) << "no blind nil on cards that have been seen";

        // The max counts a negative bid, such as one not made yet, as 0. Together the partners may
        // not bid more than there are tricks: with 13 tricks and a partner on 4, 9 is enabled and
        // 10 is not.
        const int partnerBid = contractOf(std::max(0, game.match().players[kTopSeat]->playerBid));
        for (int bid = 1; bid <= kTricksPerHand; ++bid) {
            EXPECT_EQ(game.find<engine::Widget>("bidNumbersbtn" + std::to_string(bid))->isEnabled(),
                      bid + partnerBid <= kTricksPerHand);
        }
        game.settle();
        game.tap("bidHintButton");
        const int suggested = Spades::BidForPlayers(game.match())[kHumanSeat] % kBlindNil;
        EXPECT_EQ(game.find("imghint")->position(), game.find("bidNumbersbtn" + std::to_string(suggested))->position());

        ASSERT_TRUE(game.player.playHand());
        // A new deal replaces the cards of the same hand and must not count as a further one.
        EXPECT_EQ(game.match().handCount, hand);
        expectSoundHand(game.match());
        EXPECT_THAT(game.match().bidsHistory.back(), Each(::testing::Le(kTricksPerHand)));
    }
    EXPECT_THAT(firstBidders, ElementsAre(3, 0, 1, 2));
}

TEST(DealAgain, NoBidIsTakenBetweenTheRewardAndTheNewCards) {
    WithVideos game;
    ASSERT_TRUE(game.player.playUntil(Prompt::bid));
    const std::string dealt = game.hand();
    const int passes = game.soundCount("pass.mp3");
    game.tap("dealAgainButton");
    EXPECT_EQ(game.soundCount("pass.mp3"), passes + 1);
    // The unary plus turns both lambdas into plain function pointers, giving the list one common
    // type. The bid is tried in the frame after each report: from the reward on, it would fall on
    // cards about to be replaced.
    for (const auto& report : {+[] { native::rewardedOnReward(1); }, +[] { native::rewardedOnDismiss(""); }}) {
        report();
        game.step();
        game.tap("bidNumbersbtn3");
        EXPECT_EQ(game.match().players[kHumanSeat]->playerBid, kNoBid);
    }
    game.wait(2);
    EXPECT_NE(game.hand(), dealt);
    EXPECT_EQ(game.player.prompt(), Prompt::bid);
}

TEST(DealAgain, AHandThatHasBeenBidOnIsKept) {
    WithVideos game;
    ASSERT_TRUE(game.player.playUntil(Prompt::bid));
    const std::string dealt = game.hand();
    game.tap("dealAgainButton");
    // The bid is made while the video is outstanding. It settles the hand, so the reward then must
    // change neither the cards nor the bid of 3.
    game.tap("bidNumbersbtn3");
    game.runVideo(true);
    ASSERT_TRUE(game.player.playUntil(Prompt::card));
    EXPECT_EQ(game.hand(), dealt);
    EXPECT_EQ(game.match().handBids[kHumanSeat], 3);
}

TEST(Interstitial, HoldsBackSavingAndLayoutUntilItEndsInAnyWay) {
    const std::pair<const char*, void (*)()> endings[] = {
        {"INTERSTITIAL_AD_DISMISS", [] { native::interstitialOnDismiss(""); }},
        {"INTERSTITIAL_AD_FAIL", [] { native::interstitialOnFail(3); }},
        {"INTERSTITIAL_AD_COMPLETE", [] { native::interstitialOnComplete(""); }},
        {"INTERSTITIAL_AD_CLICK", [] { native::interstitialOnClick(""); }},
        {"INTERSTITIAL_AD_REVENUE_PAID", [] { native::interstitialOnAdRevenuePaid(0.5, "a", "b"); }},
    };
    for (const auto& [event, end] : endings) {
        SCOPED_TRACE(event);
        Seated game;
        // Must be answered before the hand ends, since an interstitial is shown after it. Each
        // ending gets a game of its own, so that one ending cannot release what the next is meant
        // to release.
        game.java.answer("isInterstitialAdAvailable", true);
        ASSERT_TRUE(game.player.playHand());
        EXPECT_FALSE(isSavedInBackground(game));
        game.rotate();
        // The screen has turned, but the button keeps its portrait place while the ad covers the
        // table. Once the ad has ended, the layout catches up and the button moves to the middle
        // of the landscape width.
        EXPECT_EQ(game.find("btnContinue")->position().x, kPortrait.width / 2);

        end();
        game.wait(1);
        EXPECT_EQ(game.eventCount(event), 1);
        EXPECT_TRUE(isSavedInBackground(game));
        EXPECT_EQ(game.find("btnContinue")->position().x, kLandscape.width / 2);
    }
}

}  // namespace
}  // namespace spades::test

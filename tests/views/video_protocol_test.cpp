/*
 * Plays each offer of a rewarded video against each course of ad callbacks, and checks the views,
 * the events and the purse. An offer's row holds the taps that lead to the request, a course's row
 * the callbacks that follow and the counts they must leave. VideoOffer joins them: ask comes
 * first, as it starts the game and makes the request, then play feeds in the callbacks and
 * expectAwards compares the purse. The last test drives a RewardedVideo directly, with nodes of
 * its own.
 */
#include <gtest/gtest.h>

#include "services/core/money_format.h"
#include "services/core/settings.h"
#include "services/core/timer_operations.h"
#include "support/game/videos.h"
#include "views/rewarded_video.h"

namespace spades::test {
namespace {

using namespace engine;

enum class Pays { coins, secondHalf, spin };

/// One of the five ways to a video outside the table.
struct Offer {
    // Becomes part of a test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* screen;
    /// They end with the request.
    std::vector<const char*> taps;
    Pays pays;
    std::string category;
    std::string completed;
    std::string canceled;
    // DoubledGift has one name for this and for `completed`. The completed counts stay right since
    // no course reports revenue.
    std::string revenuePaid;

    friend void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.name; }
};

// clang-format off
const Offer kOffers[] = {
    {"FreeCoins", "MainMenuScene", {"btnFreeCoins", "ShowMessageView/btnOk"}, Pays::coins, "MAINMENU_EVENT",
     "WATCHAD_EARN_COMPLETED", "WATCHAD_EARN_CANCELED", "WATCHAD_EARN_COMPLETED_REVENUE_PAID"},
    {"DoubledGift", "MainMenuScene", {"btnGift", "btnDouble"}, Pays::secondHalf, "MAINMENU_EVENT",
     "WATCHAD_COLLECTDOUBLE_COMPLETED", "WATCHAD_COLLECTDOUBLE_CANCELED", "WATCHAD_COLLECTDOUBLE_COMPLETED"},
    {"Rooms", "GameRoomsScene", {"tile1", "btnWatch", "ShowMessageView/btnOk"}, Pays::coins, "GAMEROOMS_EVENT",
     "COIN_NOT_ENOUGH_WATCHAD_COMPLETED", "COIN_NOT_ENOUGH_WATCHAD_CANCELED",
     "COIN_NOT_ENOUGH_WATCHAD_COMPLETED_REVENUE_PAID"},
    {"Wheel", "WheelScene", {"btnVideo"}, Pays::spin, "WHEELSCENE_EVENT",
     "WATCHAD_COMPLETED", "WATCHAD_CANCELED", "WATCHAD_COMPLETED_REVENUE_PAID"},
    {"Shop", "MarketScene", {"tile1", "btnWatch"}, Pays::coins, "MARKETSCENE_EVENT",
     "COIN_NOT_ENOUGH_WATCHAD_COMPLETED", "COIN_NOT_ENOUGH_WATCHAD_CANCELED", "COIN_NOT_ENOUGH_WATCHADAD_REVENUE_PAID"},
};
// clang-format on

struct Course {
    const char* name;
    Videos videos;
    /// What happens after the request: the video is (l)oaded, (f)ails, is (c)omplete, is (r)ewarded or is (d)ismissed;
    /// the player presses (b)ack.
    std::string_view happenings;
    // In "llrd" the second load must not show a second video. In "fl" and "bl" the load comes
    // after the request has ended, so nothing is shown.
    int shown;
    // Counts the dismissals that find a reward waiting; `canceled` counts those that find none. In
    // "rrdd" the two rewards make one: the first dismissal takes it and the second counts as
    // canceled. In "drd" the first dismissal cancels, and the reward that comes after it waits for
    // the second.
    int completed;
    int canceled;

    friend void PrintTo(const Course& course, std::ostream* out) { *out << course.name; }
};

// clang-format off
constexpr Course kCourses[] = {
    {"Watched",                  Videos::ready,    "crd",  1, 1, 0},
    {"ClosedEarly",              Videos::ready,    "d",    1, 0, 1},
    {"CompleteWithoutReward",    Videos::ready,    "cd",   1, 0, 1},
    {"NotYetDismissed",          Videos::ready,    "r",    1, 0, 0},
    {"ReportedTwice",            Videos::ready,    "rrdd", 1, 1, 1},
    {"RewardedAfterItsDismiss",  Videos::ready,    "dr",   1, 0, 1},
    {"LateRewardPaidByTheNext",  Videos::ready,    "drd",  1, 1, 1},
    {"LoadedFirst",              Videos::notSetUp, "llrd", 1, 1, 0},
    {"FailedToLoad",             Videos::notSetUp, "fl",   0, 0, 0},
    {"GivenUpWhileLoading",      Videos::notSetUp, "bl",   0, 0, 0},
};
// clang-format on

constexpr int kPlayerLevel = 30;
constexpr float kPurse = 15;

struct VideoOffer : Harness {
    void ask(const Offer& offer, Videos videos) {
        setVideos(*this, videos);
        bonusTimer.forceTimeIsUp();
        // Not a valid amount: expectAwards wants at least 2,600 here once anything is paid, so the
        // game has to set it.
        keys::increasecoin.set(-1);
        startOn(offer.screen, kPlayerLevel, kPurse);
        for (const char* node : offer.taps) {
            tap(node);
            // The next node may stand in a view that this tap opens, such as
            // ShowMessageView/btnOk.
            settle();
        }
    }

    void play(std::string_view happenings) {
        for (const char happening : happenings) {
            if (happening == 'l') native::rewardedOnReady("");
            if (happening == 'f') native::rewardedOnFail(1);
            if (happening == 'c') native::rewardedOnComplete("");
            if (happening == 'r') native::rewardedOnReward(1);
            if (happening == 'd') native::rewardedOnDismiss("");
            if (happening == 'b') pressBack();
            // A frame for each happening: "rd" is a reward in one frame and a dismissal in the
            // next.
            step();
        }
    }

    /// A doubled gift's first half is paid whatever becomes of the video.
    static void expectAwards(const Offer& offer, int rewards) {
        // With one reward, a spin gives 0, coins give 1 and a doubled gift gives 1 + 1 = 2. At
        // 2,600 coins an award, the last must leave 15 + 5,200 = 5,215 in the purse.
        const int awards = offer.pays == Pays::spin ? 0 : rewards + (offer.pays == Pays::secondHalf ? 1 : 0);
        // Without an award the amount may still be the -1 from ask; it is then multiplied by 0
        // below.
        if (awards > 0) {
            EXPECT_GE(keys::increasecoin.get(), 2'600);
        }
        EXPECT_EQ(settings().coin.get(), kPurse + static_cast<float>(awards * keys::increasecoin.get()));
    }
};

struct VideoProtocol : testing::TestWithParam<std::tuple<Offer, Course>>, VideoOffer {};

INSTANTIATE_TEST_SUITE_P(Every, VideoProtocol,
                         testing::Combine(testing::ValuesIn(kOffers), testing::ValuesIn(kCourses)),
                         [](const auto& row) {
                             // Five offers and ten courses give 50 tests, with names such as
                             // FreeCoinsWatched.
                             return std::string(std::get<Offer>(row.param).name) + std::get<Course>(row.param).name;
                         });

TEST_P(VideoProtocol, PaysOnceAndOnlyForAReward) {
    const auto& [offer, course] = GetParam();
    ask(offer, course.videos);
    EXPECT_EQ(shows("AdLoadingView"), course.videos == Videos::notSetUp);
    EXPECT_EQ(java.calls("initRewardedAd").empty(), course.videos != Videos::notSetUp);
    play(course.happenings);

    EXPECT_FALSE(shows("AdLoadingView"));
    EXPECT_EQ(videosShown(*this), course.shown);
    EXPECT_EQ(eventCount(offer.completed), course.completed);
    EXPECT_EQ(eventCount(offer.canceled), course.canceled);
    if (offer.pays == Pays::spin) {
        EXPECT_EQ(textOf("lblSpin"), course.completed ? "SPIN" : "5h 59m");
    } else if (course.completed) {
        // The view for a doubled gift names both halves, 5,200 for an amount of 2,600, though the
        // video itself adds only the second.
        const int announced = keys::increasecoin.get() * (offer.pays == Pays::secondHalf ? 2 : 1);
        EXPECT_EQ(textOf("RewardCoinView/lblGoldM"), "+" + moneyFormat::BytesToSize(announced));
        EXPECT_EQ(textOf("lblCoin"), moneyFormat::BytesToSize(settings().coin.get()));
        tap("RewardCoinView/btnOk");
    }
    // Holds for each course: an unpaid one must not have opened the view, and a paid one must not
    // leave another after the tap.
    EXPECT_FALSE(shows("RewardCoinView"));
    expectAwards(offer, course.completed);
}

struct VideoScreens : testing::TestWithParam<Offer>, VideoOffer {};

INSTANTIATE_TEST_SUITE_P(Every, VideoScreens, testing::ValuesIn(kOffers), testing::PrintToStringParamName());

TEST_P(VideoScreens, ReportRevenueUnderTheirOwnNames) {
    ask(GetParam(), Videos::ready);
    native::rewardedOnAdRevenuePaid(0.25, "USD", "net");
    step();
    EXPECT_EQ(java.lastEvent(GetParam().revenuePaid), GetParam().category + " 0.250000;USD;net;rewarded 30");
}

TEST_P(VideoScreens, AreDeafOnceThePlayerHasLeft) {
    ask(GetParam(), Videos::ready);
    // No step follows these two, so the next frame runs only after the player has asked for the
    // rules.
    native::rewardedOnReward(1);
    native::rewardedOnDismiss("");
    navigator().openRules();
    ASSERT_TRUE(waitFor("RulesScene"));
    play("lrd");

    EXPECT_EQ(eventCount(GetParam().completed), 0);
    expectAwards(GetParam(), 0);
}

/// A screen's video button, caption and picture of words: lit while a video may be had, else 75, 85 and 75.
TEST(VideoButton, IsLitByAReadyVideoAndDimmedByAFailureOrADismissalWithNoneLeft) {
    Harness game;
    game.startAsRegular();
    game.open("ProfileScene");
    Screen& screen = game.screen();
    Node* parts[] = {screen.add(node()), screen.add(node()), screen.add(node())};
    const auto expectLook = [&parts](std::array<int, 3> opacities, const char* when) {
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(parts[i]->opacity(), opacities.at(i)) << when << " " << i;
    };
    constexpr std::array kLit{255, 255, 255};
    constexpr std::array kDimmed{75, 85, 75};

    setVideos(game, Videos::none);
    const RewardedVideo video(
        {.imListener = {.adButton = parts[0], .adButtonLabel = parts[1], .adButtonImage = parts[2], .scene = &screen},
         .dimsButton = true});
    // No frame has run since the constructor, so it must set the look itself.
    expectLook(kDimmed, "made without a video");
    native::rewardedOnReady("");
    game.step();
    expectLook(kLit, "ready");
    native::rewardedOnFail(1);
    game.step();
    expectLook(kDimmed, "failed");
    // A dismissal shows whether another video may be had: one ready, or the loading not yet set up.
    for (const auto& [videos, look] :
         {std::pair{Videos::ready, kLit}, {Videos::none, kDimmed}, {Videos::notSetUp, kLit}}) {
        // The look changes in each of the three cases, from dimmed to lit, to dimmed, to lit, so a
        // dismissal that did nothing would fail each time.
        setVideos(game, videos);
        native::rewardedOnDismiss("");
        game.step();
        expectLook(look, "dismissed");
    }
}

}  // namespace
}  // namespace spades::test

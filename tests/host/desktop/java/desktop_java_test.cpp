/*
 * Tests the desktop's replacement for the Java layer, which plays pretend advertisements on a card
 * over the game. Calls go in through ThirdPartyManager, a manual clock moves time on, and
 * AdRecorder keeps the callbacks that come back as lines of text. The Desktop fixture ties these
 * together and counts the touches and back keys that get through to the scene.
 */
#include "host/desktop/java/desktop_java.h"

#include <gmock/gmock.h>

#include <sstream>

#include "services/services.h"
#include "support/core/ad_recorder.h"
#include "support/stage/stage_driver.h"

namespace spades::desktop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The services on a stage, with the stand-in for their Java layer.
struct Desktop {
    explicit Desktop(Ads ads) : java(ads, &trace) {
        auto scene = std::make_unique<engine::Scene>();
        scene->onTouch({.ended = [this](engine::Touch&) { ++inputsThatReachedTheGame; }});
        // The count is above 0 once raised, so this handler also reports the key as handled.
        scene->onBackKey([this] { return ++inputsThatReachedTheGame > 0; });
        stage.replaceScene(std::move(scene));
        driver.step();
    }

    /// What the screen hears while that much time passes.
    std::vector<std::string> heardIn(double seconds) {
        // The order matters: time passes, then callbacks still under way are awaited, then one
        // more step delivers them. Without the last two, a callback could turn up in the next
        // call's result.
        driver.wait(seconds);
        java.waitForCallbacks();
        driver.step();
        return screen.take();
    }

    // Leaves a video running for a second, after another second to load it. What is heard
    // meanwhile is thrown away, so a test starts with an empty record.
    void startVideo() {
        ThirdPartyManager::initRewardedAd();
        heardIn(1);
        ThirdPartyManager::showRewardedAdNow();
        heardIn(1);
    }

    [[nodiscard]] engine::Node* onCard(std::string_view name) {
        const auto nodes = stage.hostOverlay().subtree();
        const auto found = std::ranges::find(nodes, name, &engine::Node::name);
        return found == nodes.end() ? nullptr : *found;
    }

    // Declared before java, which writes to it through a pointer and so must be destroyed first.
    std::ostringstream trace;
    DesktopJava java;
    test::TemporaryFolder folder;
    test::ManualClock clock;
    engine::Platform platform{{test::TestDevice::resourceRoot(), folder.path()}, clock, java};
    engine::Stage stage{{.audible = false}};
    Services services;
    test::StageDriver driver{clock};
    test::AdRecorder screen;
    int inputsThatReachedTheGame = 0;
};

TEST(DesktopJavaThreads, AVideoLoadsOnFirstRequestAndRewardsWhenWatchedToItsEnd) {
    Desktop desktop(Ads::rewarded);
    EXPECT_FALSE(ThirdPartyManager::isInitRewardedADone());
    EXPECT_FALSE(ThirdPartyManager::isRewardedAdAvailableNow());

    ThirdPartyManager::initRewardedAd();
    // Nothing at 0.5 seconds and ready by 1.0: loading takes time, as a screen that shows a
    // waiting state needs.
    EXPECT_THAT(desktop.heardIn(0.5), IsEmpty());
    EXPECT_THAT(desktop.heardIn(0.5), ElementsAre("rewarded ready desktop"));
    EXPECT_TRUE(ThirdPartyManager::isInitRewardedADone());

    ThirdPartyManager::showRewardedAdNow();
    // The video is still running after 2.8 seconds, with 1 on the countdown, and over by 3.2. The
    // reward comes after completion and before dismissal.
    EXPECT_THAT(desktop.heardIn(2.8), ElementsAre("rewarded show desktop"));
    EXPECT_EQ(dynamic_cast<engine::Label&>(*desktop.onCard("countdown")).text(), "1");
    EXPECT_THAT(desktop.heardIn(0.4), ElementsAre("rewarded complete desktop", "rewarded reward 1",
                                                  "rewarded revenue 0 desktop USD", "rewarded dismiss desktop"));
    EXPECT_EQ(desktop.onCard("AdCard"), nullptr);
    EXPECT_TRUE(ThirdPartyManager::isRewardedAdAvailableNow());
}

TEST(DesktopJava, AVideoClosedEarlyDoesNotReward) {
    const std::function<void(Desktop&)> ways[] = {
        [](Desktop& desktop) { desktop.driver.tap(desktop.onCard("close")); },
        [](Desktop& desktop) { desktop.driver.pressBack(); },
    };
    for (const auto& close : ways) {
        Desktop desktop(Ads::rewarded);
        desktop.startVideo();
        // A tap beside the button must be swallowed too; it would otherwise raise the count
        // checked below.
        desktop.driver.tap(engine::Vec2{20, 20});
        close(desktop);
        // Five seconds are longer than the whole video, so a reward that was merely delayed would
        // show up here.
        EXPECT_THAT(desktop.heardIn(5), ElementsAre("rewarded dismiss desktop"));
        EXPECT_EQ(desktop.inputsThatReachedTheGame, 0);
    }
}

TEST(DesktopJava, OnExitTheGameHearsAtOnceThatTheVideoIsOver) {
    Desktop desktop(Ads::rewarded);
    desktop.startVideo();
    desktop.stage.stopAnimation();
    desktop.java.endAdvertisement();
    // Read without another step: the stage has stopped, so the dismissal must have arrived before
    // endAdvertisement() returned.
    EXPECT_THAT(desktop.screen.take(), ElementsAre("rewarded dismiss desktop"));
}

TEST(DesktopJava, OnExitAVideoThatWasAboutToStartEndsToo) {
    Desktop desktop(Ads::rewarded);
    ThirdPartyManager::initRewardedAd();
    desktop.heardIn(1);
    // The request is still waiting in the queue when the exit begins. It has to be run and then
    // ended, since the screen hears of both.
    desktop.platform.mainQueue.post(ThirdPartyManager::showRewardedAdNow);
    desktop.java.endAdvertisement();
    EXPECT_THAT(desktop.screen.take(), ElementsAre("rewarded show desktop", "rewarded dismiss desktop"));
}

TEST(DesktopJava, InterstitialsShowOnlyWithAllAdvertisementsAndOneAtATime) {
    for (const Ads ads : {Ads::none, Ads::rewarded}) {
        const Desktop desktop(ads);
        EXPECT_FALSE(ThirdPartyManager::showInterstitialAdNow(true, 100));
    }
    Desktop desktop(Ads::all);
    EXPECT_TRUE(ThirdPartyManager::showInterstitialAdNow(true, 100));
    EXPECT_FALSE(ThirdPartyManager::showInterstitialAdNow(true, 100));
    EXPECT_THAT(desktop.heardIn(3.2),
                ElementsAre("interstitial show desktop", "interstitial complete desktop",
                            "interstitial revenue 0 desktop USD", "interstitial dismiss desktop"));
}

TEST(DesktopJava, WithoutAdvertisementsNoScreenIsLeftWaiting) {
    Desktop desktop(Ads::none);
    EXPECT_TRUE(ThirdPartyManager::isInitRewardedADone());
    EXPECT_FALSE(ThirdPartyManager::isRewardedAdAvailableNow());
    ThirdPartyManager::initRewardedAd();
    ThirdPartyManager::showRewardedAdNow();
    // Both requests get a failure as their answer, one for loading and one for showing.
    EXPECT_THAT(desktop.heardIn(5), ElementsAre("rewarded fail 400", "rewarded fail 400"));
}

TEST(DesktopJava, TracesEachCallAsALineOfJson) {
    const Desktop desktop(Ads::none);
    java::kShowLocalNotification.call({"\"Ödül\"\n", 3600, 1});
    java::kShowReview.call();
    // Inside the raw string a backslash is a plain character, so quotes and line breaks are
    // expected escaped while the Ö stays as it is. Comparing the whole trace also shows that
    // building the fixture made no calls.
    EXPECT_EQ(desktop.trace.str(),
              R"({"class":"AppActivity","method":"showLocalNotification","args":["\"Ödül\"\n",3600,1]}
{"class":"AppActivity","method":"showReview","args":[]}
)");
}

}  // namespace
}  // namespace spades::desktop

/*
 * Checks the traffic between the game and the Java side in both directions. Outgoing calls are
 * recorded by device.java and compared by class, method, signature and arguments. Incoming
 * native:: callbacks for advertisements wait until the driver steps and then go to the newest
 * AdRecorder. The other-game offer depends on the locale that Java answers and on the device
 * clock, and the last test fires callbacks from two threads while scenes and services are
 * replaced.
 */
#include <atomic>
#include <thread>
#include <tuple>

#include "services/core/local_notification.h"
#include "services/services_fixture.h"
#include "support/core/ad_recorder.h"

namespace spades {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Analytics = test::ServicesFixture;
using Advertisements = test::ServicesFixture;
using OtherGame = test::ServicesFixture;
using CallbackThreads = test::ServicesFixture;

// Two things decide whether a session is the first: the stored marks and a memory that lasts as
// long as the process. The first event clears FIRST_TIME in the store, yet later events of the
// same process still report 1.
TEST_F(Analytics, EventsTellTheFirstSessionAndTheLevel) {
    const auto sessionAndLevel = [&] {
        ThirdPartyManager::logEvent("CATEGORY", "ACTION");
        // Positions 4 and 5 of the recorded arguments are the first-session flag and the player
        // level.
        const auto args = device.java.calls("logEvent").back().args;
        return std::pair(std::get<int>(args.at(4)), std::get<int>(args.at(5)));
    };
    // Imitates a restart: the services go, the memory of the process is wiped, and new services
    // start. The settings are deliberately not created, so events report the level as -1.
    const auto newProcess = [&] {
        services.reset();
        ThirdPartyManager::forgetFirstSession();
        services.emplace();
    };
    EXPECT_EQ(sessionAndLevel(), std::pair(1, 1));
    EXPECT_EQ(keys::FIRST_TIME.get(), 0);
    settings().playerXLevel.set(7);
    EXPECT_EQ(sessionAndLevel(), std::pair(1, 7));

    // Replaces the services without forgetting the first session. The flag stays 1, while the
    // level becomes -1 until the settings are created again.
    services.emplace();
    EXPECT_EQ(sessionAndLevel(), std::pair(1, -1)) << "another run of the same process, before its settings";

    newProcess();
    EXPECT_EQ(sessionAndLevel(), std::pair(0, -1)) << "a later process";

    newProcess();
    keys::FIRST_TIME.set(1);
    // USED_BEFORE at 0 outweighs FIRST_TIME at 1, so the session does not count as the first.
    keys::USED_BEFORE.set(0);
    EXPECT_EQ(sessionAndLevel().first, 0) << "played before any event was sent";

    newProcess();
    keys::FIRST_TIME.set(1);
    keys::USED_BEFORE.set(2);
    EXPECT_EQ(sessionAndLevel().first, 1) << "any mark but 0 is a first run";
}

TEST_F(Analytics, AnEventCarriesItsFieldsInOrder) {
    settings().playerXLevel.set(12);
    ThirdPartyManager::logEvent("CATEGORY", "ACTION", "LABEL", 42, {"e1", "e2", "e3", "e4", "e5", "e6", "e7"});
    std::vector<engine::JavaValue> args = device.java.calls("logEvent").back().args;
    // Four fields given by the caller, the session flag, the level and seven extras make 13.
    ASSERT_EQ(args.size(), 13U);
    EXPECT_TRUE(std::holds_alternative<int>(args.at(4))) << "whether it is the first session";
    // The flag has been checked for its type just above and is removed, so that the rest can be
    // compared as one list. Erasing it moves the level from position 5 to 4.
    args.erase(args.begin() + 4);
    EXPECT_EQ(args, (std::vector<engine::JavaValue>{"CATEGORY", "ACTION", "LABEL", 42, 12, "e1", "e2", "e3", "e4", "e5",
                                                    "e6", "e7"}));

    ThirdPartyManager::logEvent("CATEGORY", "SHORT");
    args = device.java.calls("logEvent").back().args;
    // The Java method has a fixed number of parameters, so extras that are not given must still be
    // passed, as blank texts.
    EXPECT_EQ(std::vector(args.begin() + 6, args.end()), std::vector<engine::JavaValue>(7, ""));

    ThirdPartyManager::logScreen("Main Screen");
    EXPECT_EQ(device.java.calls("logScreen").back().args, std::vector<engine::JavaValue>{"Main Screen"});
}

// Asking for the source does not use it up. It is sendSourceOfAppLaunch() that puts it back to
// "None", so one launch is credited once.
TEST_F(Analytics, ANotificationsSourceIsReportedAndKeptUntilAScreenTakesIt) {
    EXPECT_EQ(ThirdPartyManager::sourceOfAppLaunch(), "None");
    native::cameFromNotification("reminder 24");
    EXPECT_EQ(device.java.lastEvent("NOTIFICATION"), "APP_INIT_BY_NOTIFICATION reminder 24 0");
    EXPECT_EQ(ThirdPartyManager::sourceOfAppLaunch(), "reminder 24");
    ThirdPartyManager::sendSourceOfAppLaunch();
    EXPECT_EQ(ThirdPartyManager::sourceOfAppLaunch(), "None");
}

TEST_F(Advertisements, EveryJavaCallNamesItsClassMethodAndSignature) {
    const std::string text = "(Ljava/lang/String;)V";
    const std::string event =
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IIILjava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    // Lists the calls in the order in which they are made below. Methods appear twice where
    // AdMostManager and ThirdPartyManager both lead to the same Java method.
    const std::vector<std::tuple<std::string, std::string, std::string>> expected = {
        {"AdMostAdsManager", "showInterstitialAd", "()V"},
        {"AdMostAdsManager", "showRewardedAd", "()V"},
        {"AdMostAdsManager", "isRewardedAdAvailable", "()Z"},
        {"AdMostAdsManager", "initRewardedAd", "()V"},
        {"AdMostAdsManager", "isInitRewardedADone", "()Z"},
        {"AdMostAdsManager", "isInterstitialAdAvailable", "()Z"},
        {"AdMostAdsManager", "isInterstitialAdAvailable", "()Z"},
        {"AdMostAdsManager", "showRewardedAd", "()V"},
        {"AdMostAdsManager", "isRewardedAdAvailable", "()Z"},
        {"AdMostAdsManager", "initRewardedAd", "()V"},
        {"AdMostAdsManager", "isInitRewardedADone", "()Z"},
        {"GoogleAnalyticsAdapter", "logEvent", event},
        {"GoogleAnalyticsAdapter", "logScreen", text},
        {"FabricUtils", "getLocale", "()Ljava/lang/String;"},
        {"FabricUtils", "launchMorvathGameNow", "()V"},
        {"AppActivity", "showLocalNotification", "(Ljava/lang/String;II)V"},
        {"AppActivity", "cancelLocalNotification", "(I)V"},
        {"AppActivity", "showReview", "()V"},
    };
    // Answers true to the three queries, so the expectations below also show that Java's answer is
    // handed back.
    for (const char* query : {"isRewardedAdAvailable", "isInitRewardedADone", "isInterstitialAdAvailable"}) {
        device.java.answer(query, true);
    }
    // Drops whatever was recorded before this point, since the complete list of calls is compared
    // at the end.
    device.java.forgetCalls();

    AdMostManager::showInterstitialAd();
    AdMostManager::showRewardedAd();
    EXPECT_TRUE(AdMostManager::isRewardedAdAvailable());
    AdMostManager::initRewardedAd();
    EXPECT_TRUE(AdMostManager::isInitRewardedADone());
    EXPECT_TRUE(AdMostManager::isInterstitialAdAvailable());
    EXPECT_TRUE(ThirdPartyManager::isInterstitialAdAvailableNow());
    ThirdPartyManager::showRewardedAdNow();
    EXPECT_TRUE(ThirdPartyManager::isRewardedAdAvailableNow());
    ThirdPartyManager::initRewardedAd();
    EXPECT_TRUE(ThirdPartyManager::isInitRewardedADone());
    ThirdPartyManager::logEvent("CATEGORY", "ACTION");
    ThirdPartyManager::logScreen("Game Screen");
    EXPECT_EQ(ThirdPartyManager::getLocale(), "");
    ThirdPartyManager::launchMorvathGameNow();
    LocalNotification::show("Come back", 86400, 24);
    LocalNotification::cancel(24);
    // The argument stays on the C++ side: the expected signature of showReview takes no
    // parameters.
    LocalNotification::reviewMe(1);

    std::vector<std::tuple<std::string, std::string, std::string>> made;
    for (const engine::JavaCall& call : device.java.calls())
        made.emplace_back(call.className, call.method, call.signature);
    EXPECT_EQ(made, expected);
    EXPECT_EQ(device.java.calls("showLocalNotification").at(0).args,
              (std::vector<engine::JavaValue>{"Come back", 86400, 24}));
    EXPECT_EQ(device.java.calls("cancelLocalNotification").at(0).args, std::vector<engine::JavaValue>{24});
}

// Each payload tells its place in the sequence: "a" is sent first, 4 fourth, "l" twelfth and 13
// thirteenth. Two callbacks that were swapped would therefore show in the recorded text.
TEST_F(Advertisements, EachOfTheFourteenEventsReachesItsOwnOperation) {
    test::AdRecorder screen;
    native::interstitialOnDismiss("a");
    native::interstitialOnShow("b");
    native::interstitialOnReady("c");
    native::interstitialOnFail(4);
    native::interstitialOnComplete("e");
    native::interstitialOnClick("f");
    native::interstitialOnAdRevenuePaid(0.25, "first", "second");
    native::rewardedOnDismiss("h");
    native::rewardedOnShow("i");
    native::rewardedOnReady("j");
    native::rewardedOnFail(11);
    native::rewardedOnComplete("l");
    native::rewardedOnReward(13);
    native::rewardedOnAdRevenuePaid(0.5, "one", "two");
    // The events are handed to the recorder during this step, so it must come before take().
    driver.step();
    EXPECT_THAT(
        screen.take(),
        ElementsAre("interstitial dismiss a", "interstitial show b", "interstitial ready c", "interstitial fail 4",
                    "interstitial complete e", "interstitial click f", "interstitial revenue 0.25 first second",
                    "rewarded dismiss h", "rewarded show i", "rewarded ready j", "rewarded fail 11",
                    "rewarded complete l", "rewarded reward 13", "rewarded revenue 0.5 one two"));
}

TEST_F(Advertisements, AnInterstitialIsShownByChance) {
    // Even a chance of 100 gives false while no advertisement is available.
    EXPECT_FALSE(ThirdPartyManager::showInterstitialAdNow(true, 100)) << "none is loaded";

    device.java.answer("isInterstitialAdAvailable", true);
    // The expected counts fit a draw from 0 to 100 with both ends included, which shows when it is
    // not above the percentage. That is percentage plus one in 101: with 10100 tries, 99 gives
    // 10000 and 0 still gives 100. Without a percentage the rate is 76 in 101, or 7600.
    const std::tuple<bool, int, int, int> cases[] = {
        {true, 100, 10100, 0}, {true, 99, 10000, 40}, {true, 0, 100, 40}, {false, 0, 7600, 160}};
    for (const auto& [usePercent, percent, expected, tolerance] : cases) {
        device.java.forgetCalls();
        int shown = 0;
        for (int i = 0; i < 10100; ++i) shown += ThirdPartyManager::showInterstitialAdNow(usePercent, percent) ? 1 : 0;
        EXPECT_NEAR(shown, expected, tolerance);
        // The return value must agree with what happened: one Java call for each true and none for
        // a false.
        EXPECT_EQ(std::ssize(device.java.calls("showInterstitialAd")), shown);
    }
}

// The receiver is chosen on delivery and not when the event is sent: reward 1 is sent while the
// old recorder is the only one, yet it arrives at the next. Destroying the older recorder must not
// sign off the newer.
TEST_F(Advertisements, EventsGoToTheNewestScreenAndNeverToOneThatIsGone) {
    auto old = std::make_unique<test::AdRecorder>();
    native::rewardedOnReward(1);
    auto next = std::make_unique<test::AdRecorder>();
    old.reset();
    native::interstitialOnFail(2);
    driver.step();
    EXPECT_THAT(next->take(), ElementsAre("rewarded reward 1", "interstitial fail 2"));

    native::rewardedOnReward(3);
    next.reset();
    // This step runs while no recorder exists, and the event is dropped. It is not kept for the
    // recorder that is created afterwards.
    driver.step();
    test::AdRecorder later;
    driver.step();
    EXPECT_THAT(later.take(), IsEmpty());
}

TEST_F(OtherGame, IsOfferedInIndiaThreeTimesAndThenOnceADay) {
    // Counts offers until the first refusal and then moves the clock on by a day, so each call
    // stands for a new day. The limit of 10 ends the loop if the offer is never refused.
    const auto offersToday = [&] {
        int offers = 0;
        while (offers < 10 && ThirdPartyManager::ifLaunchMorvathGame()) ++offers;
        device.clock.advance(86400);
        return offers;
    };
    device.java.answer("getLocale", "IN");
    EXPECT_EQ(offersToday(), 3);
    EXPECT_EQ(keys::morvathDay.get(), "127-2-5");

    // The match is exact for "IN" and "in"; mixed case and longer codes fail. Each row is a new
    // day, so a matching locale gives one offer and no longer three.
    const std::pair<engine::JavaValue, int> locales[] = {{"in", 1}, {"In", 0}, {"IND", 0},
                                                         {"US", 0}, {{}, 0},   {"IN", 1}};
    for (const auto& [locale, offers] : locales) {
        device.java.answer("getLocale", locale);
        EXPECT_EQ(offersToday(), offers);
    }
    // The locale still answers IN and a new day has begun, so it is the 4 that stops the offers.
    keys::morvath.set(4);
    EXPECT_EQ(offersToday(), 0);
}

// Under the sanitizers, this is what shows that the callbacks race with nothing and touch nothing that is gone.
TEST_F(CallbackThreads, MayFireWhileScreensAndWholeRunsComeAndGo) {
    // The recorder belongs to the scene, so replacing the scene takes one receiver away and brings
    // another while callbacks are being fired.
    struct Screen : engine::Scene {
        test::AdRecorder ads;
    };
    // Atomic because both threads count in it while the main thread reads it.
    std::atomic<int> volleys = 0;
    const auto fire = [&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); ++volleys) {
            // Long texts do not fit inside the string object and need memory of their own, so use
            // after release can be detected.
            native::rewardedOnDismiss("a text too long to be kept inside its string");
            native::interstitialOnAdRevenuePaid(0.5, "network", "USD");
            native::cameFromNotification("a source too long to be kept inside its string");
            native::clearMemoryOfGame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    };
    // A jthread asks its function to stop and joins it when destroyed. Both are declared after the
    // counter and the lambda, so they end before anything they use is gone, and before the fixture
    // is taken down.
    const std::jthread one(fire);
    const std::jthread other(fire);

    std::size_t heard = 0;
    // Runs at least 100 rounds, and longer if no event has been heard by then, so the test cannot
    // pass without a delivery.
    for (int round = 1; round <= 100 || heard == 0; ++round) {
        stage.replaceScene(std::make_unique<Screen>());
        settings().playerXLevel.set(round);
        ThirdPartyManager::logEvent("CATEGORY", "ACTION");
        ThirdPartyManager::sendSourceOfAppLaunch();
        // Waits until at least one more volley has been completed, so that callbacks really fall
        // within this round.
        for (const int seen = volleys; volleys == seen;) std::this_thread::yield();
        driver.step();
        heard += dynamic_cast<Screen&>(*stage.scene()).ads.take().size();

        if (round % 10 == 0) {
            services.reset();
            // Steps once while there are no services, since callbacks keep arriving in that gap
            // too.
            driver.step();
            services.emplace();
            // The next round sets playerXLevel, which needs the settings to exist again.
            CoreServices::createSettings();
        }
    }
}

}  // namespace
}  // namespace spades

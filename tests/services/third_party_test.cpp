#include <atomic>
#include <thread>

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

TEST_F(Analytics, EventsTellTheFirstSessionAndTheLevel) {
    const auto sessionAndLevel = [&] {
        ThirdPartyManager::logEvent("CATEGORY", "ACTION");
        const auto args = device.java.calls("logEvent").back().args;
        return std::pair(std::get<int>(args.at(4)), std::get<int>(args.at(5)));
    };
    const auto newProcess = [&] {
        services.reset();
        ThirdPartyManager::forgetFirstSession();
        services.emplace();
    };
    EXPECT_EQ(sessionAndLevel(), std::pair(1, 1));
    EXPECT_EQ(keys::FIRST_TIME.get(), 0);
    settings().playerXLevel.set(7);
    EXPECT_EQ(sessionAndLevel(), std::pair(1, 7));

    services.emplace();
    EXPECT_EQ(sessionAndLevel(), std::pair(1, -1)) << "another run of the same process, before its settings";

    newProcess();
    EXPECT_EQ(sessionAndLevel(), std::pair(0, -1)) << "a later process";

    newProcess();
    keys::FIRST_TIME.set(1);
    keys::USED_BEFORE.set(0);
    EXPECT_EQ(sessionAndLevel().first, 0) << "played before any event was sent";
}

TEST_F(Advertisements, AnInterstitialIsShownByChance) {
    EXPECT_FALSE(ThirdPartyManager::showInterstitialAdNow(true, 100)) << "none is loaded";

    device.java.answer("isInterstitialAdAvailable", true);
    const std::tuple<bool, int, int, int> cases[] = {{true, 100, 10100, 0}, {true, 0, 100, 40}, {false, 0, 7600, 160}};
    for (const auto& [usePercent, percent, expected, tolerance] : cases) {
        device.java.forgetCalls();
        int shown = 0;
        for (int i = 0; i < 10100; ++i) shown += ThirdPartyManager::showInterstitialAdNow(usePercent, percent) ? 1 : 0;
        EXPECT_NEAR(shown, expected, tolerance);
        EXPECT_EQ(std::ssize(device.java.calls("showInterstitialAd")), shown);
    }
}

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
    driver.step();
    test::AdRecorder later;
    driver.step();
    EXPECT_THAT(later.take(), IsEmpty());
}

TEST_F(OtherGame, IsOfferedInIndiaThreeTimesAndThenOnceADay) {
    const auto offersToday = [&] {
        int offers = 0;
        while (offers < 10 && ThirdPartyManager::ifLaunchMorvathGame()) ++offers;
        device.clock.advance(86400);
        return offers;
    };
    device.java.answer("getLocale", "IN");
    EXPECT_EQ(offersToday(), 3);
    EXPECT_EQ(keys::morvathDay.get(), "127-2-5");

    const std::pair<engine::JavaValue, int> locales[] = {{"in", 1}, {"In", 0}, {"IND", 0},
                                                         {"US", 0}, {{}, 0},   {"IN", 1}};
    for (const auto& [locale, offers] : locales) {
        device.java.answer("getLocale", locale);
        EXPECT_EQ(offersToday(), offers);
    }
    keys::morvath.set(4);
    EXPECT_EQ(offersToday(), 0);
}

// Under the sanitizers, this is what shows that the callbacks race with nothing and touch nothing that is gone.
TEST_F(CallbackThreads, MayFireWhileScreensAndWholeRunsComeAndGo) {
    struct Screen : engine::Scene {
        test::AdRecorder ads;
    };
    std::atomic<int> volleys = 0;
    const auto fire = [&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); ++volleys) {
            native::rewardedOnDismiss("a text too long to be kept inside its string");
            native::interstitialOnAdRevenuePaid(0.5, "network", "USD");
            native::cameFromNotification("a source too long to be kept inside its string");
            native::clearMemoryOfGame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    };
    const std::jthread one(fire);
    const std::jthread other(fire);

    std::size_t heard = 0;
    for (int round = 1; round <= 100 || heard == 0; ++round) {
        stage.replaceScene(std::make_unique<Screen>());
        settings().playerXLevel.set(round);
        ThirdPartyManager::logEvent("CATEGORY", "ACTION");
        ThirdPartyManager::sendSourceOfAppLaunch();
        for (const int seen = volleys; volleys == seen;) std::this_thread::yield();
        driver.step();
        heard += dynamic_cast<Screen&>(*stage.scene()).ads.take().size();

        if (round % 10 == 0) {
            services.reset();
            driver.step();
            services.emplace();
            CoreServices::createSettings();
        }
    }
}

}  // namespace
}  // namespace spades

/*
 * Checks when the player holds the sound device, taking `restIfQuiet` as the answer to whether it
 * is still awake. Each test chooses its SDL driver before the first sound, then moves the
 * fixture's clock by hand, so silences pass without waiting.
 */
#include "engine/audio/audio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "support/core/test_device.h"

namespace engine {
namespace {

constexpr const char* kClick = "sounds/click.mp3";
constexpr const char* kApplause = "sounds/applause.mp3";

class Sound : public testing::Test {
protected:
    /// SDL's "dummy" is a device that plays in real time to nobody.
    static void useDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

    bool staysAwake() {
        // A jump of 60 outlasts the short silence that the player bridges, so only sound still
        // playing keeps the device awake.
        device.clock.advance(60);
        return player.restIfQuiet();
    }

    spades::test::TestDevice device;
    Audio player{true};
};

TEST_F(Sound, TheDeviceIsOpenOnlyWhileSomethingPlays) {
    useDriver("dummy");
    EXPECT_FALSE(player.restIfQuiet());
    player.preloadEffect(kClick);
    player.preloadEffect("sounds/special_0.wav");
    EXPECT_FALSE(player.restIfQuiet());

    const unsigned applause = player.playEffect(kApplause);
    EXPECT_TRUE(staysAwake());
    player.stopEffect(applause);
    EXPECT_TRUE(player.restIfQuiet()) << "a short silence is bridged";
    EXPECT_FALSE(staysAwake());

    // The dummy driver plays the click in real time while the clock leaps ahead, so the loop below
    // ends once the click has run out.
    player.playEffect(kClick);
    EXPECT_TRUE(player.restIfQuiet());
    while (staysAwake()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_THAT(device.logLines, testing::IsEmpty());
}

TEST_F(Sound, APauseLetsTheDeviceRest) {
    useDriver("dummy");
    for (int i = 0; i < 40; ++i) player.playEffect(kApplause);
    player.pause();
    EXPECT_FALSE(staysAwake());
    player.playEffect(kApplause);
    EXPECT_FALSE(player.restIfQuiet());

    player.resume();
    player.playEffect(kApplause);
    EXPECT_TRUE(staysAwake());
}

TEST_F(Sound, WithoutADeviceAllWorksSilently) {
    useDriver("absent");
    std::vector<std::string> heard;
    player.setListener([&](std::string_view file) { heard.emplace_back(file); });

    const unsigned first = player.playEffect(kClick);
    EXPECT_GT(first, 0U);
    EXPECT_NE(player.playEffect(kApplause), first);
    EXPECT_FALSE(player.restIfQuiet());
    // Two effects were tried without a device, but the failure is logged once.
    EXPECT_EQ(device.logLines.size(), 1U);

    // A missing file gives the id 0 and is not told to the listener.
    EXPECT_EQ(player.playEffect("sounds/absent.mp3"), 0U);
    EXPECT_EQ(device.missing.size(), 1U);
    EXPECT_THAT(heard, testing::ElementsAre(kClick, kApplause));
}

}  // namespace
}  // namespace engine

/*
 * Tests the JNI bridge against a real Java VM, in both directions. Calls made through
 * ThirdPartyManager, LocalNotification or the bridge are recorded on the Java side and read back
 * with calls(), while callbacks fired by the Probe class end up in AdRecorder. The VM runs with
 * -Xcheck:jni and is shared by the whole process, but every test gets its own bridge, platform and
 * stage.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstdarg>
#include <thread>

#include "engine/stage.h"
#include "host/jni/jni_bridge.h"
#include "services/core/local_notification.h"
#include "services/services.h"
#include "support/core/ad_recorder.h"
#include "support/core/test_device.h"

// The VM never frees itself, and needs the signals of a bad access for its own null checks.
// NOLINTNEXTLINE(*-reserved-identifier,*-identifier-naming)
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:handle_segv=0";
}

namespace spades {
namespace {

using engine::JavaValue;
using testing::ElementsAre;

/// A process can start a VM only once, so all tests share it.
class CheckedVm {
public:
    // The first call starts the VM and attaches the calling thread to it. A JNIEnv is valid on its
    // own thread only, so env must be used from that one.
    static CheckedVm& get() {
        static CheckedVm only;
        return only;
    }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    /// Whatever the VM has printed; with -Xcheck:jni, its complaints about our use of it.
    static inline std::string complaints;

private:
    CheckedVm() {
        // The options point into these texts, which must therefore live until the VM is created.
        // "vfprintf" has to stay first, because the print function is attached to the front
        // option.
        std::array<std::string, 6> texts{"vfprintf",
                                         "-Xcheck:jni",
                                         "-Xrs",
                                         "-XX:+UseSerialGC",
                                         "-Djava.class.path=" SPADES_JAVA_CLASSES,
                                         "-Djava.library.path=" + test::TestDevice::resourceRoot()};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) options.push_back({text.data(), nullptr});
        options.front().extraInfo = reinterpret_cast<void*>(&print);
        JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            throw std::runtime_error("cannot start a Java VM: " + complaints);
        }
    }

    // A plain static function, as the VM takes a C function pointer; that is why complaints is
    // static as well. A message longer than 1023 characters is cut to fit the buffer.
    static jint print(FILE* /*stream*/, const char* format, va_list args) {
        std::array<char, 1024> line{};
        const int length = std::vsnprintf(line.data(), line.size(), format, args);
        complaints += line.data();
        return length;
    }
};

class JavaVm : public testing::Test {
protected:
    JavaVm() {
        platform.files.setSearchPaths({"res/1x/", "res/"});
        CoreServices::createSettings();
        // Throws away the calls that the setup itself has made, so that a test finds just its own.
        calls();
    }

    // Runs after every test, so a leftover exception or string is caught even where the test does
    // not look for it. Complaints are not cleared: one of them also fails the tests that follow.
    void TearDown() override {
        EXPECT_FALSE(CheckedVm::get().env->ExceptionCheck());
        EXPECT_EQ(probe("heldStrings", "()I"), JavaValue(0));
        EXPECT_EQ(CheckedVm::complaints, "");
    }

    JavaValue probe(const char* method, const char* signature, std::vector<JavaValue> args = {}) {
        return bridge.call({"Probe", method, signature, std::move(args)});
    }

    // Taking the calls empties the record. If the probe fails there is no string in the value, and
    // std::get throws.
    std::string calls() { return std::get<std::string>(probe("takeCalls", "()Ljava/lang/String;")); }

    jni::JniBridge bridge{*CheckedVm::get().vm};
    test::TemporaryFolder folder;
    test::ManualClock clock;
    engine::Platform platform{{test::TestDevice::resourceRoot(), folder.path()}, clock, bridge};
    engine::Stage stage{{.audible = false}};
    Services services;
    test::AdRecorder screen;
};

TEST_F(JavaVm, EveryCallArrivesWithItsArguments) {
    // The level turns up as the 12 in the logEvent line below, which shows that the bridge
    // receives more than the caller passed to logEvent().
    settings().playerXLevel.set(12);

    EXPECT_TRUE(ThirdPartyManager::showInterstitialAdNow(true, 100));
    ThirdPartyManager::showRewardedAdNow();
    ThirdPartyManager::initRewardedAd();
    EXPECT_TRUE(ThirdPartyManager::isRewardedAdAvailableNow());
    EXPECT_FALSE(ThirdPartyManager::isInitRewardedADone());
    ThirdPartyManager::logEvent("category", "action", "label", -5, {"1", "2", "3", "4", "5", "6", "7"});
    ThirdPartyManager::logScreen("Main Screen");
    EXPECT_EQ(ThirdPartyManager::getLocale(), "IN");
    ThirdPartyManager::launchMorvathGameNow();
    LocalNotification::show("Come back", 3600, 1);
    LocalNotification::cancel(24);
    LocalNotification::reviewMe(1);

    EXPECT_EQ(calls(),
              "isInterstitialAdAvailable()\n"
              "showInterstitialAd()\n"
              "showRewardedAd()\n"
              "initRewardedAd()\n"
              "isRewardedAdAvailable()\n"
              "isInitRewardedADone()\n"
              "logEvent(category,action,label,-5,1,12,1,2,3,4,5,6,7)\n"
              "logScreen(Main Screen)\n"
              "getLocale()\n"
              "launchMorvathGameNow()\n"
              "showLocalNotification(Come back,3600,1)\n"
              "cancelLocalNotification(24)\n"
              "showReview()\n");
}

TEST_F(JavaVm, EveryCallbackArrivesFromAJavaThread) {
    probe("fireEveryCallback", "()V");
    // Checked before the tick: these events are logged straight from the callback. The clearing of
    // memory waits for the stage, so its own event can be found only after tick().
    EXPECT_EQ(calls(),
              "logEvent(APP_INIT_BY_NOTIFICATION,NOTIFICATION,gift,0,1,1,,,,,,,)\n"
              "logEvent(MEMORY_EVENT,MEMORY_CLEAR_STARTED,MEMORY_CLEAR_STARTED,0,1,1,,,,,,,)\n"
              "logEvent(MEMORY_EVENT,MEMORY_CLEAR_ENDED,MEMORY_CLEAR_ENDED,0,1,1,,,,,,,)\n");

    stage.tick();
    EXPECT_THAT(calls(), testing::HasSubstr("MEMORY_CLEAR_COMMON_FILE"));
    EXPECT_THAT(screen.take(), ElementsAre("interstitial dismiss a", "interstitial show b", "interstitial ready c",
                                           "interstitial fail -1", "interstitial complete d", "interstitial click e",
                                           "interstitial revenue 0.25 f g", "rewarded dismiss h", "rewarded show i",
                                           "rewarded ready j", "rewarded fail 400", "rewarded complete k",
                                           "rewarded reward 7", "rewarded revenue 1.5 l m"));
}

TEST_F(JavaVm, NullAndTextBeyondAsciiCrossBothWays) {
    probe("fireOddTexts", "()V");
    stage.tick();
    // A Java null arrives as empty text, hence the blanks at the end of the first and last line.
    // The playing card lies beyond 16 bits and takes two UTF-16 units in Java; half of such a pair
    // becomes U+FFFD.
    EXPECT_THAT(screen.take(), ElementsAre("rewarded show ", "rewarded show ğ♠🂡", "rewarded show half \uFFFD a pair",
                                           "rewarded revenue 2  "));

    const auto asJavaSeesIt = [&](std::string text) {
        return probe("codePoints", "(Ljava/lang/String;)Ljava/lang/String;", {std::move(text)});
    };
    EXPECT_EQ(asJavaSeesIt("ğ♠🂡"), JavaValue("11f 2660 1f0a1"));
    // Built from single characters because a literal would end at the zero. The zero must arrive
    // as a character of its own, and the byte that is not UTF-8 as fffd.
    EXPECT_EQ(asJavaSeesIt({'a', '\0', '\xFF', 'b'}), JavaValue("61 0 fffd 62"));
    EXPECT_EQ(probe("nothing", "()Ljava/lang/String;"), JavaValue(""));
}

TEST_F(JavaVm, WhatIsMissingOrThrowsIsASilentNoOp) {
    // In turn: no such class, no such method, a known method with the wrong signature, and a
    // method that throws.
    const engine::JavaCall cases[] = {
        {"NoSuchClass", "showReview", "()V"},
        {"AppActivity", "noSuchMethod", "(Ljava/lang/String;)Z", {"text"}},
        {"AppActivity", "showReview", "(I)V", {1}},
        {"Probe", "refuse", "()Z"},
    };
    for (const engine::JavaCall& call : cases) {
        EXPECT_EQ(bridge.call(call), JavaValue()) << call.method;
        // A pending exception would make most further JNI calls illegal, so the bridge has to
        // clear it before it returns.
        EXPECT_FALSE(CheckedVm::get().env->ExceptionCheck()) << call.method;
    }
    EXPECT_EQ(calls(), "");
}

TEST_F(JavaVm, AThreadThatJavaDoesNotKnowMayCall) {
    // A new native thread has no JNIEnv until it is attached to the VM. Calling twice also covers
    // the case where the first call has already dealt with that, and join() makes both calls
    // complete before they are read.
    std::thread([] {
        ThirdPartyManager::logScreen("one");
        ThirdPartyManager::logScreen("two");
    }).join();
    EXPECT_EQ(calls(), "logScreen(one)\nlogScreen(two)\n");
}

}  // namespace
}  // namespace spades

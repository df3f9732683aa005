// The native methods of the Java classes AdMostAdsManager and AppActivity, under the names by which the VM finds them.

#include "host/jni/java_text.h"
#include "services/native_callbacks.h"

namespace native = spades::native;
using spades::jni::toUtf8;

extern "C" {

// The name spells out package, class and method with underscores for dots. If it changes on one
// side only, both sides still build, and the Java call fails with an UnsatisfiedLinkError when it
// is made. The jclass stands where an object would, because the Java method is static.
JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_interstitialOnDismiss(JNIEnv* env, jclass, jstring text) {
    // Converted before returning, since env belongs to the calling thread and the string reference
    // is valid only during the call.
    native::interstitialOnDismiss(toUtf8(*env, text));
}

JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_interstitialOnShow(JNIEnv* env, jclass, jstring text) {
    native::interstitialOnShow(toUtf8(*env, text));
}

// DesktopJava sends no counterpart of this event, nor of interstitialOnClick, so a run on the
// desktop exercises neither.
JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_interstitialOnReady(JNIEnv* env, jclass, jstring text) {
    native::interstitialOnReady(toUtf8(*env, text));
}

JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_interstitialOnFail(JNIEnv*, jclass, jint code) {
    native::interstitialOnFail(code);
}

JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_interstitialOnComplete(JNIEnv* env, jclass, jstring text) {
    native::interstitialOnComplete(toUtf8(*env, text));
}

JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_interstitialOnClick(JNIEnv* env, jclass, jstring text) {
    native::interstitialOnClick(toUtf8(*env, text));
}

JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_interstitialOnAdRevenuePaid(JNIEnv* env, jclass,
                                                                                         jstring first, jstring second,
                                                                                         jdouble revenue) {
    // Java passes the revenue last and the native function takes it first: ("a", "b", 0.5) arrives
    // as (0.5, "a", "b"). Both texts have the same type, so the compiler would not notice if they
    // were swapped.
    native::interstitialOnAdRevenuePaid(revenue, toUtf8(*env, first), toUtf8(*env, second));
}

JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_rewardedOnDismiss(JNIEnv* env, jclass, jstring text) {
    native::rewardedOnDismiss(toUtf8(*env, text));
}

JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_rewardedOnShow(JNIEnv* env, jclass, jstring text) {
    native::rewardedOnShow(toUtf8(*env, text));
}

JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_rewardedOnReady(JNIEnv* env, jclass, jstring text) {
    native::rewardedOnReady(toUtf8(*env, text));
}

JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_rewardedOnFail(JNIEnv*, jclass, jint code) {
    native::rewardedOnFail(code);
}

JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_rewardedOnComplete(JNIEnv* env, jclass, jstring text) {
    native::rewardedOnComplete(toUtf8(*env, text));
}

JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_rewardedOnReward(JNIEnv*, jclass, jint amount) {
    // DesktopJava calls this same function with 1 for a video watched to its end, so a change to
    // its parameters concerns both hosts.
    native::rewardedOnReward(amount);
}

// The VM finds this by name and does not compare the parameters, so their order and types have to
// be kept equal to the Java declaration by hand.
JNIEXPORT void JNICALL Java_org_spades_game_AdMostAdsManager_rewardedOnAdRevenuePaid(JNIEnv* env, jclass, jstring first,
                                                                                     jstring second, jdouble revenue) {
    native::rewardedOnAdRevenuePaid(revenue, toUtf8(*env, first), toUtf8(*env, second));
}

// Declared in AppActivity and not in the advertisement class, which is why the class part of the
// name differs.
JNIEXPORT void JNICALL Java_org_spades_game_AppActivity_cameFromNotification(JNIEnv* env, jclass, jstring source) {
    native::cameFromNotification(toUtf8(*env, source));
}

JNIEXPORT void JNICALL Java_org_spades_game_AppActivity_clearMemoryOfGame(JNIEnv*, jclass) {
    // Runs on whichever thread Java calls from, as do the others here, since none of them switches
    // threads.
    native::clearMemoryOfGame();
}

}  // extern "C"

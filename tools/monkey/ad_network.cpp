/*
 * Plays the part of the advertisement service. Requests that the game makes are overheard, and one
 * of several outcomes is drawn for each and put in a queue of owed callbacks. The callbacks are
 * sent later, one at a time or all together, and strays can be sent with no request behind them.
 * Every callback goes through send, which surrounds it with two looks, so that a change of the
 * balance can be put down to the right cause.
 */
#include "monkey/ad_network.h"

#include "engine/core/platform.h"
#include "services/core/java_calls.h"
#include "services/native_callbacks.h"

namespace spades::monkey {
namespace {

using Callback = AdNetwork::Callback;
using Outcomes = std::vector<std::vector<Callback>>;
using enum Ledger::Cause;

// clang-format off
constexpr Callback kVideoReady    {"video ready",            [] { native::rewardedOnReady("net"); }};
constexpr Callback kVideoShown    {"video shown",            [] { native::rewardedOnShow("net"); }};
constexpr Callback kVideoFailed   {"video failed",           [] { native::rewardedOnFail(400); }};
constexpr Callback kVideoComplete {"video complete",         [] { native::rewardedOnComplete("net"); }};
// Only this callback and the dismissal of a video carry a cause of their own. The others count as
// Cause::other.
constexpr Callback kVideoRewarded {"video rewarded",         [] { native::rewardedOnReward(1); }, videoRewarded};
constexpr Callback kVideoPaid     {"video paid",             [] { native::rewardedOnAdRevenuePaid(0.01, "net", "USD"); }};
constexpr Callback kVideoDismissed{"video dismissed",        [] { native::rewardedOnDismiss("net"); }, videoDismissed};
constexpr Callback kReady         {"interstitial ready",     [] { native::interstitialOnReady("net"); }};
constexpr Callback kShown         {"interstitial shown",     [] { native::interstitialOnShow("net"); }};
constexpr Callback kFailed        {"interstitial failed",    [] { native::interstitialOnFail(400); }};
constexpr Callback kComplete      {"interstitial complete",  [] { native::interstitialOnComplete("net"); }};
constexpr Callback kClicked       {"interstitial clicked",   [] { native::interstitialOnClick("net"); }};
constexpr Callback kPaid          {"interstitial paid",      [] { native::interstitialOnAdRevenuePaid(0.01, "net", "USD"); }};
constexpr Callback kDismissed     {"interstitial dismissed", [] { native::interstitialOnDismiss("net"); }};

constexpr Callback kAll[] = {kVideoReady, kVideoShown, kVideoFailed, kVideoComplete, kVideoRewarded, kVideoPaid, kVideoDismissed,
                             kReady, kShown, kFailed, kComplete, kClicked, kPaid, kDismissed};

// An empty result means that the request is none of the network's business. An empty list inside
// the result is an outcome like the others: the request is never answered. Some outcomes are out
// of order or doubled on purpose, such as a reward after the dismissal or two rewards for one
// video.
Outcomes outcomesOf(std::string_view request) {
    if (request == java::kInitRewardedAd.name) return {{kVideoReady}, {kVideoFailed, kVideoReady}, {kVideoFailed}, {}};
    if (request == java::kShowRewardedAd.name) return {
        {kVideoShown, kVideoComplete, kVideoRewarded, kVideoPaid, kVideoDismissed},
        {kVideoShown, kVideoPaid, kVideoRewarded, kVideoDismissed, kVideoReady},
        {kVideoRewarded, kVideoDismissed},
        {kVideoShown, kVideoRewarded, kVideoRewarded, kVideoDismissed, kVideoDismissed},
        {kVideoShown, kVideoDismissed, kVideoRewarded},
        {kVideoShown, kVideoDismissed},
        {kVideoShown, kVideoFailed},
        {kVideoFailed},
        {}};
    if (request == java::kShowInterstitialAd.name) return {
        {kShown, kPaid, kComplete, kDismissed, kReady}, {kShown, kClicked, kDismissed}, {kShown, kFailed}, {kFailed}, {}};
    return {};
}
// clang-format on

}  // namespace

AdNetwork::AdNetwork(test::ScriptedJava& java, Dice& dice, std::function<void(Ledger::Cause)> look)
    : java_(java), dice_(dice), look_(std::move(look)) {
    // The game may ask about the stock before the first request, so the answers are set at once.
    restock();
}

void AdNetwork::overhear(const engine::JavaCall& call) {
    const Outcomes outcomes = outcomesOf(call.method);
    // Returning here also spares the dice, so other Java calls do not shift the sequence of draws.
    if (outcomes.empty()) return;
    for (const Callback& callback : dice_.pick(outcomes)) owed_.push_back(callback);
}

void AdNetwork::restock() {
    for (const java::Method& question :
         {java::kIsRewardedAdAvailable, java::kIsInitRewardedADone, java::kIsInterstitialAdAvailable}) {
        // Each question gets its own draw and is answered with yes three times in four. The
        // answers need not agree with each other or with the callbacks.
        java_.answer(std::string(question.name), !dice_.oneIn(4));
    }
}

const char* AdNetwork::sendNextOwed() {
    // Copied, because pop_front destroys the element. The queue must not be empty, so callers ask
    // owesCallbacks first.
    const Callback next = owed_.front();
    owed_.pop_front();
    return send(next);
}

const char* AdNetwork::sendStray() {
    return send(dice_.pick(kAll));
}

// The queue is tested anew on each pass, so callbacks that join it meanwhile are sent too.
void AdNetwork::sendAllOwed() {
    while (owesCallbacks()) sendNextOwed();
}

const char* AdNetwork::send(const Callback& callback) {
    // This look settles whatever happened before the callback, so that it is not put down to the
    // callback's cause.
    engine::platform().mainQueue.post([this] { look_(other); });
    callback.send();
    // Posted after the callback, so it runs behind the work that the callback has queued. The
    // cause is copied because the callback may be gone by then, while the network itself has to
    // outlive the queue.
    engine::platform().mainQueue.post([this, cause = callback.cause] { look_(cause); });
    return callback.name;
}

}  // namespace spades::monkey

#pragma once

#include <string>

/// The sixteen things that the Java layer, or whatever stands in for it, tells the game. Any thread may call them at
/// any time; while no game is running they do nothing. An advertisement's event reaches the screen that listens at the
/// start of the next frame, in the order of the calls.
namespace spades::native {

void interstitialOnDismiss(const std::string& text);
void interstitialOnShow(const std::string& text);
void interstitialOnReady(const std::string& text);
void interstitialOnFail(int code);
void interstitialOnComplete(const std::string& text);
void interstitialOnClick(const std::string& text);
void interstitialOnAdRevenuePaid(double revenue, const std::string& first, const std::string& second);

void rewardedOnDismiss(const std::string& text);
void rewardedOnShow(const std::string& text);
void rewardedOnReady(const std::string& text);
void rewardedOnFail(int code);
void rewardedOnComplete(const std::string& text);
void rewardedOnReward(int amount);
void rewardedOnAdRevenuePaid(double revenue, const std::string& first, const std::string& second);

/// A notification has opened the application.
void cameFromNotification(const std::string& source);
/// The system is short of memory.
void clearMemoryOfGame();

/// Lets the callbacks through while it lives. Ending it waits for those that are under way, so that the services can
/// be destroyed after it.
class Gate {
public:
    Gate();
    ~Gate();
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
};

}  // namespace spades::native

#pragma once

#include <iosfwd>
#include <mutex>

#include "engine/core/java_bridge.h"
#include "engine/scene/handle.h"
#include "host/desktop/java/ad_card.h"
#include "host/desktop/java/callback_thread.h"

namespace spades::desktop {

/// Which advertisements there are.
enum class Ads { none, rewarded, all };

/// The desktop's stand-in for the Java layer, with no network. An advertisement is an `AdCard` on the stage's host
/// overlay, and is reported through the native callbacks from another thread, as Java would. Analytics, reminders, the
/// review prompt and the other game go nowhere.
///
/// Make it before the `engine::Platform` and end it after. Calls about advertisements come from the rendering thread.
class DesktopJava final : public engine::JavaBridge {
public:
    /// How long the first video takes to load.
    static constexpr float kLoadingSeconds = 0.8f;

    /// With a `trace`, every call is written to it as one flushed line of JSON.
    explicit DesktopJava(Ads ads, std::ostream* trace = nullptr, std::string locale = {})
        : ads_(ads), trace_(trace), locale_(std::move(locale)) {}

    engine::JavaValue call(const engine::JavaCall& call) override;

    /// Returns when every event so far has been handed to the game, which hears of them in its next frame.
    void waitForCallbacks() { callbacks_.waitUntilIdle(); }

    /// Closes any advertisement, and has the game hear of it at once. The table saves nothing while one shows, so on
    /// exit call this first and only then send the application to the background, even if it is there already.
    void endAdvertisement();

private:
    void loadVideo();
    void showVideo();
    void showInterstitial();
    [[nodiscard]] bool hasInterstitial() const { return ads_ == Ads::all && !card_; }
    void showCard(std::string_view captionKey, void (*report)(bool watched));

    Ads ads_;
    std::ostream* trace_;
    std::string locale_;
    std::mutex traceMutex_;
    bool videoLoaded_ = false;
    engine::Handle<AdCard> card_;
    CallbackThread callbacks_;
};

}  // namespace spades::desktop

#pragma once

#include "monkey/ad_network.h"
#include "monkey/referee.h"
#include "monkey/stores.h"

namespace spades::monkey {

/// One run: a device, a store and a stream of events, all decided by the seed. Whatever goes wrong is thrown.
class Monkey {
public:
    /// With `trace`, each event is printed before it happens.
    Monkey(std::uint32_t seed, Tally& tally, bool trace);

    void doSomething();
    /// Hands the game to a sensible player, who must be able to reach the main menu.
    void finish();

private:
    /// It lasts for a while, so that matches get finished and mishaps get to pile up.
    enum Mood { exploring, playing, raging, inBackground, kMoodCount };

    struct Event {
        void (Monkey::*happen)();
        std::array<int, kMoodCount> weights;
    };
    [[nodiscard]] const Event& drawEvent();

    // The player
    void tap();
    void fingerDown();
    void fingerMoves();
    void fingerUp();
    void touchCancelled();
    void turnWheel();
    void pressBack();
    void type();
    void playSensibly();
    void seekCoins();
    void tapOneOf(std::vector<const char*> names);

    // The device
    void idle();
    void rotate();
    void resize();
    void toBackground();
    void toForeground();
    void restart();
    void jumpClock();
    void trimMemory();
    void openNotification();
    void owedAdEvent();
    void strayAdEvent();
    void restockAds();

    void launch();
    void passTime(double seconds);
    void look(Ledger::Cause cause = Ledger::Cause::other);
    void noteLayers();
    template <class... Args>
    void trace(fmt::format_string<Args...> format, Args&&... args) const;

    Dice dice_;
    Tally& tally_;
    const bool tracing_;
    const StoreKind storeKind_;
    /// Decoding pictures is slow, so most runs draw only now and then.
    const int eventsPerDrawing_;
    test::Harness game_;
    AdNetwork ads_;
    Referee referee_;
    std::optional<Ledger> ledger_;

    Mood mood_ = exploring;
    bool inBackground_ = false;
    /// Where it is while it is down.
    std::optional<engine::Vec2> finger_;
    std::vector<std::string_view> layers_;
    int events_ = 0;
};

}  // namespace spades::monkey

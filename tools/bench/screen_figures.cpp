// What it costs to go from screen to screen, and what a long sitting leaves behind.

#include "bench/figure.h"
#include "bench/meters.h"
#include "support/game/results.h"
#include "support/game/table_player.h"

namespace spades::bench {
namespace {

using test::Harness;
using test::TablePlayer;

/// Times `change`, which ends once the new screen has settled. Pictures are decoded and uploaded only when they are
/// first drawn, so GL really draws the new screen's first frame and its settled one, as it has drawn the old screen.
double timeChange(Harness& game, const std::function<void()>& change) {
    const auto draw = [&] { benchmark::DoNotOptimize(game.screenshot()); };
    draw();
    game.afterFrame = [&, old = game.screenName(), drawn = false]() mutable {
        if (game.screenName() != old && !std::exchange(drawn, true)) draw();
    };
    return millisecondsOf([&] {
        change();
        draw();
    });
}

double leaveSplash(Harness& game, const char* screen) {
    game.launch();
    return timeChange(game, [&] { require(game.waitFor(screen), "another screen has followed the splash"); });
}

/// Each on a run of its own, so that it finds nothing loaded but what the main menu has drawn.
Figure changeFromMenu(const std::string& name, const std::function<void(Harness&)>& change) {
    return {"change of screen: " + name, reportedAtMost(50, "ms"), [change] {
                Harness game;
                game.startAsRegular();
                return timeChange(game, [&] { change(game); });
            }};
}

Figure changeFromMenu(const std::string& name, const char* screen) {
    return changeFromMenu(name, [screen](Harness& game) { game.open(screen); });
}

const Figure kToMenu("change of screen: splash to menu", reportedAtMost(50, "ms"), [] {
    Harness game;
    Harness::makeRegular();
    return leaveSplash(game, "MainMenuScene");
});

const Figure kToSavedMatch("change of screen: splash to saved match", reportedAtMost(50, "ms"), [] {
    Harness game;
    game.startOn("GameSceneTavrin");
    require(TablePlayer(game).playUntil(TablePlayer::Prompt::card), "play has stalled");
    game.background();
    game.kill();
    return leaveSplash(game, "GameSceneTavrin");
});

const Figure kFromMenu[] = {
    changeFromMenu("rooms", "GameRoomsScene"),
    changeFromMenu("bet", "BetScene"),
    changeFromMenu("rules", "RulesScene"),
    changeFromMenu("wheel", "WheelScene"),
    changeFromMenu("shop", "MarketScene"),
    changeFromMenu("profile", "ProfileScene"),
    changeFromMenu("options", "SettingsScene"),
    changeFromMenu("table", "GameSceneTavrin"),
    changeFromMenu("win", [](Harness& game) { test::openResult(game, true); }),
    changeFromMenu("loss", [](Harness& game) { test::openResult(game, false); }),
};

/// Plays from the main menu back to it, and returns the size of the heap there, less what the harness has recorded.
double heapAfterMatches(Harness& game, int matches) {
    for (int match = 0; match < matches; ++match) {
        game.open("GameSceneTavrin");
        require(TablePlayer(game).playMatch(), "play has stalled");
        game.wait(2);
        game.open("MainMenuScene");
        game.java.forgetCalls();
        game.sounds.clear();
        game.logLines.clear();
    }
    return static_cast<double>(heapInUse());
}

const Figure kHeapGrowth("heap growth from match 10 to match 100", reportedAtMost(1, "MB").once(), [] {
    Harness game;
    game.startAsRegular();
    // Every fifth frame is enough for a label to notice that it is animated, and so to cut its glyphs as in play.
    game.afterFrame = [frame = 0]() mutable {
        if (++frame % 5 == 0) engine::stage().buildFrame();
    };
    const double early = heapAfterMatches(game, isQuick() ? 1 : 10);
    return (heapAfterMatches(game, isQuick() ? 1 : 90) - early) / (1 << 20);
});

}  // namespace
}  // namespace spades::bench

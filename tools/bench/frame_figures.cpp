// What one frame of the real application costs before GL sees it.

#include <algorithm>
#include <cmath>
#include <limits>

#include "bench/figure.h"
#include "bench/meters.h"
#include "engine/render/draw_list.h"
#include "engine/ui/scroll_view.h"
#include "support/game/table_player.h"
#include "views/score_sheet.h"

namespace spades::bench {
namespace {

using namespace engine;
using test::Harness;
using test::TablePlayer;

/// As the host's loop does it; returns the draw calls.
int runFrame(Harness& game) {
    game.step();
    // Its cost belongs to the frame, but the answer is not used here, so DoNotOptimize keeps the
    // call.
    benchmark::DoNotOptimize(stage().idleTime());
    return stage().buildFrame().drawCalls();
}

/// From 0 to 1 and back in ten seconds.
float swing(const Harness& game) {
    // The remainder lies between -1 and 1. At 2.5 s it is 0.5, at 5 s it is 1, at 7.5 s it is
    // -0.5, which counts as 0.5, and at 10 s it is 0 again.
    return static_cast<float>(std::abs(std::remainder(game.clock.monotonic() / 5, 2)));
}

/// Leads the game to a sight, and returns what the player does there before each frame.
using Gesture = std::function<void()>;
using Sight = Gesture (*)(Harness&);

void awaitFirstCard(Harness& game) {
    game.startOn("GameSceneTavrin");
    require(TablePlayer(game).playUntil(TablePlayer::Prompt::card), "play has stalled");
    game.wait(1);
}

Gesture dragCardOfFullHand(Harness& game) {
    awaitFirstCard(game);
    const TablePlayer player(game);
    const Vec2 grip = player.exposedPoint(*player.playable().front());
    // The touch is not ended, so the card stays held while the frames are measured. The gesture
    // keeps the game by reference and must not outlive the caller's harness.
    stage().input().touchBegan(grip);
    return [&game, grip] { stage().input().touchMoved(grip + Vec2{0, 300 * swing(game)}); };
}

Gesture watchGift(Harness& game) {
    game.start();
    game.wait(2.5);
    require(game.shows("giftOverlay"), "there is no gift");
    return [] {};
}

Gesture scrollOptions(Harness& game) {
    game.startOn("SettingsScene");
    // The list is looked up once, so the search is not part of a frame's time; the pointer is good
    // only while this screen is open.
    return [&game, list = game.find<ScrollView>("scrollView")] { list->jumpToPercent(100 * swing(game)); };
}

template <Sight Reach>
void timeFrames(benchmark::State& state) {
    Harness game;
    // Reaching the sight comes before the first KeepRunning, which starts the clock, so it is not
    // timed.
    const Gesture gesture = Reach(game);
    while (state.KeepRunning()) {
        gesture();
        runFrame(game);
    }
}

template <Sight Reach>
double mostDrawCalls() {
    Harness game;
    const Gesture gesture = Reach(game);
    int most = 0;
    for (int frame = 0; frame < 600; ++frame) {
        gesture();
        // The budget is for the worst frame, so one costly frame is enough to break it.
        most = std::max(most, runFrame(game));
    }
    return most;
}

// Must be defined above its figures: within a file, such objects are built in the order of their
// definition, and a Figure copies its budget when it is built.
const Budget kFrameTime = millisecondsAtMost(0.5);
const Figure kTableFrame("frame: table with a full hand", kFrameTime, timeFrames<dragCardOfFullHand>);
const Figure kGiftFrame("frame: gift overlay", kFrameTime, timeFrames<watchGift>);
const Figure kOptionsFrame("frame: options while scrolling", kFrameTime, timeFrames<scrollOptions>);

const Budget kCalls = reportedAtMost(100, "calls");
const Figure kTableCalls("draw calls: table with a full hand", kCalls, mostDrawCalls<dragCardOfFullHand>);
const Figure kGiftCalls("draw calls: gift overlay", kCalls, mostDrawCalls<watchGift>);
const Figure kOptionsCalls("draw calls: options while scrolling", kCalls, mostDrawCalls<scrollOptions>);

/// In the frames of the next `seconds`, in each of which something has to move.
double allocationsDuring(Harness& game, double seconds) {
    const long before = allocationCount();
    for (const double end = game.clock.monotonic() + seconds; game.clock.monotonic() < end;) {
        game.step();
        // A still screen would give 0 allocations without proving anything. The message is a plain
        // C string, so the check itself allocates nothing while it holds.
        require(stage().needsRedraw() && stage().idleTime().has_value(), "nothing moves");
        stage().buildFrame();
    }
    return static_cast<double>(allocationCount() - before);
}

const Budget kNoAllocation = reportedAtMost(0, "times");

const Figure kThrowAllocations("allocations: a card flies, the fan closes", kNoAllocation, [] {
    Harness game;
    // Builds the frames on the way there too, so that what is allocated on first drawing exists
    // before the count starts.
    game.afterFrame = [] { stage().buildFrame(); };
    awaitFirstCard(game);
    TablePlayer player(game);
    player.play(*player.playable().front());
    game.afterFrame = nullptr;
    // Short, because something has to move in each counted frame and the throw is soon over.
    return allocationsDuring(game, 0.1);
});

const Figure kGiftAllocations("allocations: gift overlay", kNoAllocation, [] {
    Harness game;
    game.afterFrame = [] { stage().buildFrame(); };
    watchGift(game);
    game.afterFrame = nullptr;
    return allocationsDuring(game, 5);
});

double scoreTableFrame(std::size_t hands) {
    Harness game;
    awaitFirstCard(game);
    const ScoreLayer score{.playerNames = {"James", "Mei", "Omar", "You"},
                           .tricksHistory = History(hands, {2, 4, 3, 4}),
                           .bidsHistory = History(hands, {3, 4, 3, 3})};
    game.screen()
        .add(std::make_unique<ScoreSheet>(score, ScoreSheet::Options{.atTable = true}), {.z = kTopmostZ})
        ->layOut(false);
    game.settle();
    double best = std::numeric_limits<double>::max();
    // Takes the best of 200 frames, so that other work on the machine weighs little.
    for (int frame = 0; frame < 200; ++frame) best = std::min(best, millisecondsOf([&] { runFrame(game); }));
    return best;
}

const Figure kLongScore("frame: score table, 50 hands against 3", reportedAtMost(2, "times"),
                        [] { return scoreTableFrame(50) / scoreTableFrame(3); });

/// How many frames the host would draw in ten seconds without input, once a second has passed.
int framesAtRest(Harness& game) {
    game.wait(1);
    // Draws what is still due, so that only redraws asked for later are counted.
    stage().buildFrame();
    int frames = 0;
    game.afterFrame = [&] {
        if (!stage().needsRedraw()) return;
        stage().buildFrame();
        ++frames;
    };
    game.wait(10);
    // The handler refers to the local `frames`, so it must go before the function returns.
    game.afterFrame = nullptr;
    return frames;
}

const Budget kNoFrame = reportedAtMost(0, "frames");

const Figure kStillScreens("frames drawn: still screens", kNoFrame, [] {
    Harness game;
    game.startAsRegular();
    int frames = 0;
    for (const char* screen : {"MainMenuScene", "GameRoomsScene", "BetScene", "RulesScene", "WheelScene", "MarketScene",
                               "ProfileScene", "SettingsScene"}) {
        game.open(screen);
        // Summed over the eight screens: with a budget of 0, one frame on any of them is too many.
        frames += framesAtRest(game);
    }
    return frames;
});

const Figure kWaitingTable("frames drawn: table waiting for the human", kNoFrame, [] {
    using enum TablePlayer::Prompt;
    Harness game;
    game.startOn("GameSceneTavrin");
    int frames = 0;
    for (const TablePlayer::Prompt prompt : {bid, card, nextHand}) {
        require(TablePlayer(game).playUntil(prompt), "play has stalled");
        frames += framesAtRest(game);
    }
    return frames;
});

}  // namespace
}  // namespace spades::bench

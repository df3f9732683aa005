/*
 * Checks when the stage steps, sleeps, draws and swaps scenes. Tests move a simulated clock on,
 * feed in touches and ask idleTime(), where 0 means work is due at once and an empty value that
 * nothing is waiting. framesDrawnIn() and needsRedraw() tell whether a change costs a frame. The
 * global operator new is replaced so that the last test can count allocations.
 */
#include <cstdlib>

#include "engine/actions/actions.h"
#include "engine/render/viewport.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "support/stage/scene_test.h"

namespace {
// Kept per thread, so that what other threads allocate does not disturb the count.
thread_local long allocations = 0;
}  // namespace

// The sanitizers need their own allocator, so under them nothing is counted.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
[[gnu::noinline]] void* operator new(std::size_t bytes) {
    // The array form of new calls this one by default, so arrays are counted as well.
    ++allocations;
    if (void* memory = std::malloc(bytes)) return memory;
    throw std::bad_alloc();
}
// Memory from the replaced operator new comes from malloc, so both forms of delete must give it
// back with free.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*bytes*/) noexcept {
    std::free(memory);
}
#endif

namespace engine {
namespace {

using StageTest = spades::test::SceneTest;
using namespace act;

// Adds up the seconds it is given, so `age` tells for how long it was really animated.
struct Spinner : Node {
    Spinner() { setAnimating(true); }
    void animate(float seconds) override { age += seconds; }
    float age = 0;
};

TEST_F(StageTest, OnceAReplacementIsAskedForTheOldSceneStandsStill) {
    const Handle<Node> old = &scene();
    const auto leave = [this](Touch&) {
        note("paid")();
        stage.replaceScene(std::make_unique<Scene>());
    };
    // This listener does not swallow, so one tap could reach both. Still "paid" may be noted only
    // once, since the first to run asks for the new scene.
    old->onTouch({.ended = leave, .swallows = false});
    old->onTouch({.ended = leave});
    old->onBackKey([this] { return note("back")(), true; });
    old->run(call(note("action")));
    old->after(0, "timer", note("timer"));

    for (int taps = 0; taps < 2; ++taps) {
        stage.input().touchBegan({1, 1});
        stage.input().touchEnded({1, 1});
    }
    stage.input().backKey();
    // The swap waits for the next step; until then the old scene is still current, though deaf.
    EXPECT_EQ(stage.scene(), old.get());
    EXPECT_EQ(stage.idleTime(), 0);
    step();
    EXPECT_EQ(noted(), Notes{"paid"});
    EXPECT_FALSE(old);
}

TEST_F(StageTest, WhatASceneHasPlannedBeginsWhenItRuns) {
    auto next = std::make_unique<Scene>();
    Node* actor = next->add(node());
    actor->run(moveTo(1, {100, 0}));
    actor->after(1, "timer", note("timer"));
    // These thirty seconds pass before the scene is shown and must not count for its action or its
    // timer.
    wait(30);
    stage.replaceScene(std::move(next));
    step();
    wait(0.5);
    // Half of a one-second move over 100 points.
    EXPECT_NEAR(actor->position().x, 50, 0.01);
    EXPECT_EQ(noted(), Notes{});
}

TEST_F(StageTest, TheBackgroundCancelsTheTouchSavesAndCountsForNothing) {
    scene().run(moveTo(1, {100, 0}));
    scene().after(1, "timer", note("timer"));
    scene().onTouch({.cancelled = [this](Touch&) { note("cancelled")(); }});
    wait(0.25);
    stage.input().touchBegan({1, 1});
    store().setInt("coin", 1);

    stage.stopAnimation();
    // Stopping commits the store at once, without waiting for a frame.
    EXPECT_FALSE(store().hasUncommittedWrites());
    // Posted work is kept while the stage is stopped and runs after the restart.
    scene().post(note("posted"));
    EXPECT_EQ(stage.idleTime(), std::nullopt);
    EXPECT_EQ(framesDrawnIn(3600), 0);
    EXPECT_EQ(noted(), Notes{"cancelled"});

    stage.startAnimation();
    wait(0.25);
    // Only the quarter seconds before and after the stop count, which makes half the way; the hour
    // between leaves no trace.
    EXPECT_NEAR(scene().position().x, 50, 0.01);
    EXPECT_EQ(noted(), Notes{"posted"});
}

TEST_F(StageTest, AFrameCommitsItsWrites) {
    store().setInt("coin", 1);
    // An uncommitted write is reason enough for a step, even with nothing to draw.
    EXPECT_EQ(stage.idleTime(), 0);
    step();
    EXPECT_FALSE(store().hasUncommittedWrites());
}

TEST_F(StageTest, OnlyAVisibleChangeAsksForAFrame) {
    Sprite* shown = scene().add(sprite(file("option_on.png")), {.at = {50, 50}});
    Node* hidden = scene().add(node(), {.visible = false});
    hidden->add(node())->run(forever(rotateBy(1, 360)));
    shown->run(delay(5));
    // Sets the values that are already there and changes the tree only below a hidden node,
    // neither of which may cost a frame.
    scene().every(1, "the same again", [=](float) {
        shown->place({.at = {50, 50}, .scale = 1, .color = kWhite, .opacity = 255, .visible = true});
        shown->setPicture(file("option_on.png"));
        hidden->add(node())->remove();
    });
    EXPECT_EQ(framesDrawnIn(10), 0);

    // The order matters: the hidden node must have been shown before hiding it is a visible
    // change.
    const std::function<void()> changes[] = {
        [=] { shown->setPicture(file("option_off.png")); },
        [=] { hidden->setVisible(true); },
        [=] { hidden->setVisible(false); },
        [=] { shown->remove(); },
        [] {
            viewport().setFrameSize({1080, 1920});
        },
    };
    for (const auto& change : changes) {
        // Building a frame clears the request to redraw, so what is seen afterwards comes from
        // `change` alone.
        stage.buildFrame();
        change();
        EXPECT_TRUE(stage.needsRedraw()) << &change - changes;
    }
}

TEST_F(StageTest, ANodeAnimatesOnlyWhileItIsShown) {
    Spinner* spinner = scene().add(std::make_unique<Spinner>());
    EXPECT_EQ(framesDrawnIn(1), 60);
    scene().setVisible(false);
    step();
    EXPECT_EQ(stage.idleTime(), std::nullopt);
    device.clock.advance(100);
    scene().setVisible(true);
    wait(1);
    // One second before hiding and one after; the 100 hidden seconds are left out.
    EXPECT_NEAR(spinner->age, 2, 0.05);
}

TEST_F(StageTest, AFrameInWhichOnlyActionsRunAllocatesNothing) {
    for (int i = 0; i < 20; ++i) {
        Node* card = scene().add(sprite(file("option_on.png")), {.at = {100, 100 + 30 * i}, .globalZ = i % 3});
        card->add(label("Ace", {.font = "fonts/Lato-Regular.woff"}));
        card->run(forever(sequence(easeOut(moveBy(0.2f, {50, 0}), 2), moveBy(0.2f, {-50, 0}), call([] {}))));
        // The fade waits for a second, so it has not begun in the half second that runs before
        // counting starts.
        card->run(sequence(delay(1), fadeTo(0.5f, 200)));
    }
    // Lets the first frames make what they need before the counter is read.
    ASSERT_GT(framesDrawnIn(0.5), 0);

    const long before = allocations;
    for (int i = 0; i < 90; ++i) {
        step();
        (void)stage.idleTime();
        stage.buildFrame();
    }
    // Where the sanitizers leave the operators alone, both readings are 0.
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
}  // namespace engine

/*
 * Checks how actions change a node over time, how pauses hold them and how long the stage may
 * sleep between frames. The tests run actions on a node, move the device's clock on and tick the
 * stage, then compare the node's state or the notes that callbacks have left. Several tests put a
 * long span into a single frame, where a callback could be skipped or time lost.
 */
#include "engine/actions/actions.h"

#include "engine/scene/paused_actions.h"
#include "support/stage/scene_test.h"

namespace engine::act {
namespace {

class ActionsTest : public spades::test::SceneTest {
protected:
    // A single tick gets the whole span, however long, as after a late frame.
    void oneFrameOf(double seconds) {
        device.clock.advance(seconds);
        stage.tick();
    }

    Node* actor = scene().add(node());
};

TEST_F(ActionsTest, ChangesPassThroughTheMiddleAndLandExactly) {
    actor->run(spawn(moveTo(1, {0.3f, 100}), scaleTo(1, 3), resizeTo(1, {10, 20}), fadeTo(1, 55),
                     tintTo(1, {55, 255, 5}), rotateBy(0.5f, 720)));
    // Halfway, opacity is 255 - 200 / 2 = 155 and blue is 255 - 250 / 2 = 130. The spin lasts only
    // half a second and is complete: its 720 is not folded back to 0.
    wait(0.5);
    EXPECT_NEAR(actor->position().y, 50, 0.01);
    EXPECT_NEAR(actor->scale().x, 2, 0.01);
    EXPECT_NEAR(actor->size().height, 10, 0.01);
    EXPECT_EQ(actor->opacity(), 155);
    EXPECT_EQ(actor->color(), (Color{155, 255, 130}));
    EXPECT_EQ(actor->rotation(), 720);
    wait(0.5);
    // Compared exactly, because a position built up from steps may miss 0.3 by a rounding error.
    EXPECT_EQ(actor->position(), (Vec2{0.3f, 100}));
    EXPECT_EQ(stage.idleTime(), std::nullopt);
}

TEST_F(ActionsTest, EasingBendsTheWay) {
    // Half the time gives 0.5^2 = 0.25, 0.5^(1/2) = 0.7071, 0.5^5 = 0.03125 and 1 - 0.03125, each
    // times the distance of 100.
    const std::pair<Action (*)(Action), float> cases[] = {
        {[](Action move) { return easeIn(std::move(move), 2); }, 25},
        {[](Action move) { return easeOut(std::move(move), 2); }, 70.71f},
        {quinticIn, 3.125f},
        {quinticOut, 96.875f},
    };
    for (const auto& [ease, halfway] : cases) {
        actor->setPosition({});
        actor->run(sequence(ease(moveTo(1, {100, 0})), call(note("end"))));
        wait(0.5);
        EXPECT_NEAR(actor->position().x, halfway, 0.01);
        wait(0.48);
        // noted() has to empty the list it returns, or the second round would still find the first
        // one's "end" here.
        EXPECT_EQ(noted(), Notes{});
        step();
        EXPECT_EQ(noted(), Notes{"end"});
    }
}

TEST_F(ActionsTest, RotatingToAnAngleTakesTheShortWay) {
    actor->setRotation(350);
    actor->run(rotateTo(1, 30));
    wait(0.5);
    // From 350 to 30 is 40 degrees forward, so the middle is 350 + 20. The long way back would
    // pass 190. At the end the angle is the target itself, not 390.
    EXPECT_NEAR(actor->rotation(), 370, 0.01);
    wait(0.5);
    EXPECT_EQ(actor->rotation(), 30);
}

TEST_F(ActionsTest, ALongFrameSkipsNoCallbackAndLosesNoTime) {
    actor->run(sequence(repeat(sequence(moveBy(0.1f, {10, 0}), call(note("round"))), 3),
                        spawn(easeOut(sequence(delay(0.1f), call(note("eased"))), 2), delay(0.2f)), hide(),
                        moveBy(1, {100, 0})));
    // This one second covers three rounds (0.3 s, 30 units) and the spawn (0.2 s). The remaining
    // 0.5 s takes the last move 50 units on, which makes 80.
    oneFrameOf(1);
    EXPECT_EQ(noted(), (Notes{"round", "round", "round", "eased"}));
    EXPECT_NEAR(actor->position().x, 80, 0.01);
    EXPECT_FALSE(actor->isVisible());
}

TEST_F(ActionsTest, WhatHasNoLengthTakesOneFrame) {
    actor->run(call([this] { scene().run(moveTo(0, {5, 5})); }));
    // A round without length uses up no time, so it has to be held to one per frame or the frame
    // would never end.
    actor->run(forever(call(note("round"))));
    step();
    // A callback started the move during this frame; it takes effect with the next one.
    EXPECT_EQ(scene().position(), Vec2{});
    step();
    EXPECT_EQ(scene().position(), (Vec2{5, 5}));
    EXPECT_EQ(noted(), (Notes{"round", "round"}));
}

TEST_F(ActionsTest, ACallbackMayStopItsOwnActionAndReuseTheTag) {
    // Stops the sequence from inside its own step. "old" must then never come, and tag 7 has to
    // stand for the new sequence.
    actor->run(sequence(call([this] {
                            actor->stopAction(7);
                            actor->run(sequence(delay(1), call(note("new"))), 7);
                        }),
                        call(note("old"))),
               7);
    actor->run(sequence(delay(0.5f), call(note("other"))), 8);
    wait(0.9);
    EXPECT_TRUE(actor->isRunningAction(7));
    EXPECT_FALSE(actor->isRunningAction(8));
    wait(1);
    EXPECT_EQ(noted(), (Notes{"other", "new"}));
}

TEST_F(ActionsTest, OneStartedAfterALongSleepStartsThen) {
    // No tick sees these 600 seconds. The move has to count from the call to run, or its first
    // frame would already finish it.
    device.clock.advance(600);
    actor->run(moveTo(1, {100, 0}));
    actor->after(600, "later", [this] { actor->run(moveTo(1, {100, 100})); });
    oneFrameOf(0.25);
    EXPECT_NEAR(actor->position().x, 25, 0.01);
    // The timer fires 100.25 s late. Its move counts from this frame and not from the time it was
    // due, so the next 0.25 s brings a quarter of the way.
    oneFrameOf(700);
    oneFrameOf(0.25);
    EXPECT_NEAR(actor->position().y, 25, 0.01);
}

TEST_F(ActionsTest, APauseHoldsWhatWasUnderWayUntilEveryPauseHasEnded) {
    Node* doomed = scene().add(node());
    doomed->run(delay(9));
    actor->run(moveTo(1, {100, 0}));
    actor->after(1, "timer", note("timer"));
    stage.hostOverlay().run(sequence(delay(2), call(note("host"))));
    wait(0.25);

    PausedActions first = pauseAllActions();
    // These are actor and doomed; the action on the host overlay is not held.
    EXPECT_EQ(first.nodes().size(), 2);
    {
        // The inner pause ends with this block while the first goes on. Meanwhile a newly started
        // action runs freely, and a node with a held action is removed, which resuming has to
        // bear.
        const PausedActions second = pauseAllActions();
        actor->run(call(note("later")));
        doomed->remove();
        wait(5);
    }
    wait(5);
    EXPECT_EQ(noted(), (Notes{"later", "timer", "host"}));
    // The held move is unfinished but gives the stage no reason to wake.
    EXPECT_EQ(stage.idleTime(), std::nullopt);

    first.resume();
    wait(0.25);
    EXPECT_NEAR(actor->position().x, 50, 0.01);
}

TEST_F(ActionsTest, APauseFromWithinASequenceHoldsItsNextStep) {
    PausedActions pause;
    actor->run(sequence(call([&] { pause = pauseAllActions(); }), call(note("next"))));
    wait(1);
    EXPECT_EQ(noted(), Notes{});
    // Assigning an empty pause ends the one held so far.
    pause = {};
    wait(1);
    EXPECT_EQ(noted(), Notes{"next"});
}

TEST_F(ActionsTest, TheLoopSleepsUntilThereIsSomethingToSeeOrCall) {
    struct Case {
        const char* what;
        bool visible;
        Action action;
        std::optional<double> idle;
    };
    const auto nothing = [] { return call([] {}); };
    // The eased sequence lasts 4 s and calls back after 1 s, a quarter of the way. Easing in by 2
    // reaches 0.25 at half the time, hence 2. The hidden spin has nothing to show or call, so
    // there is no wake time.
    Case cases[] = {
        {"a move", true, moveBy(2, {1, 1}), 0},
        {"delays before a move", true, sequence(delay(1), delay(2), moveBy(2, {1, 1})), 3},
        {"a hidden move before a callback", false, sequence(moveBy(2, {1, 1}), nothing(), delay(9)), 2},
        {"a hidden spin", false, forever(rotateBy(1, 360)), std::nullopt},
        {"the next round", true, forever(sequence(nothing(), delay(4))), 4},
        {"the first of two", true, spawn(sequence(delay(5), nothing()), sequence(delay(3), nothing())), 3},
        {"an eased callback", true, easeIn(sequence(delay(1), nothing(), delay(3)), 2), 2},
    };
    for (Case& each : cases) {
        SCOPED_TRACE(each.what);
        actor->stopAllActions();
        actor->setVisible(each.visible);
        actor->run(std::move(each.action));
        stage.tick();
        // No wake time becomes -1, which keeps it apart from 0, where the next frame is due at
        // once.
        EXPECT_NEAR(stage.idleTime().value_or(-1), each.idle.value_or(-1), 0.001);
    }
}

}  // namespace
}  // namespace engine::act

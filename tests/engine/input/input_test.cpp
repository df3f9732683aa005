/*
 * Checks who hears a touch or the back key, and in what order. Each listener writes its name and
 * phase into the notes, and each test compares the whole list, so an extra or missing call fails
 * as well.
 */
#include "support/stage/scene_test.h"

namespace engine {
namespace {

class InputTest : public spades::test::SceneTest {
protected:
    TouchListener listener(const std::string& name, bool claims, bool swallows) {
        // `note` is called at once and only its result is kept, so the listener does not refer to
        // `name` later.
        const auto noting = [&](const char* phase) { return [write = note(name + phase)](Touch&) { write(); }; };
        return {[write = note(name), claims](Touch&) { return write(), claims; }, noting(" moved"), noting(" ended"),
                noting(" cancelled"), swallows};
    }
};

TEST_F(InputTest, ATouchGoesFromTheFrontUntilItIsSwallowed) {
    scene().add(node(), {.z = -1})->onTouch(listener("behind", true, true));
    scene().onTouch(listener("scene", true, true));
    scene().add(node(), {.visible = false})->onTouch(listener("hidden", true, false));
    // Its global z puts it before the scene in spite of z -2. It does not claim the touch, so its
    // `swallows` has no effect.
    scene().add(node(), {.z = -2, .globalZ = 1})->onTouch(listener("lifted", false, true));
    stage.hostOverlay().onTouch(listener("host", false, true));

    drag({0, 0}, {5, 5}, 0);
    EXPECT_EQ(noted(), (Notes{"host", "lifted", "hidden", "scene", "hidden moved", "scene moved", "hidden ended",
                              "scene ended"}));
}

TEST_F(InputTest, AStoppedEventGoesNoFurther) {
    scene().onTouch(listener("scene", true, true));
    Node* front = scene().add(node());
    // Stopping works without claiming: the scene hears nothing even though `began` returns false.
    const Node::ListenerId id = front->onTouch({.began = [](Touch& touch) { return touch.stopped = true, false; }});
    tap({1, 1});
    EXPECT_EQ(noted(), Notes{});

    front->removeListener(id);
    // Without a `began` the listener still follows the touch. It stops the end, so the scene gets
    // a cancel instead.
    front->onTouch({.ended = [](Touch& touch) { touch.stopped = true; }, .swallows = false});
    tap({1, 1});
    EXPECT_EQ(noted(), (Notes{"scene", "scene cancelled"}));
}

TEST_F(InputTest, ListenersMayComeAndGoDuringATouch) {
    Node::ListenerId id = 0;
    id = scene().onTouch({.moved = [&, write = note("moved")](Touch& touch) {
        EXPECT_EQ(touch.delta(), (Vec2{10, 0}));
        // The listener removes itself while it runs, and `write` must still work afterwards. The
        // new listener does not join the touch under way.
        scene().removeListener(id);
        scene().onTouch(listener("new", true, true));
        write();
    }});
    drag({0, 0}, {30, 0}, 0.05);
    EXPECT_EQ(noted(), Notes{"moved"});

    stage.input().touchBegan({1, 1});
    // A second touch cancels the first one before it begins.
    stage.input().touchBegan({2, 2});
    EXPECT_EQ(noted(), (Notes{"new", "new cancelled", "new"}));
}

TEST_F(InputTest, TheBackKeyStopsAtTheFirstThatTakesIt) {
    scene().onBackKey([this] { return note("scene")(), true; });
    Node* box = scene().add(node());
    // The box leaves during its own call, so the second press gets through to the scene.
    box->onBackKey([this, box] { return note("box")(), box->remove(), true; });
    scene().add(node())->onBackKey([this] { return note("onlooker")(), false; });
    pressBack();
    pressBack();
    EXPECT_EQ(noted(), (Notes{"onlooker", "box", "onlooker", "scene"}));
}

}  // namespace
}  // namespace engine

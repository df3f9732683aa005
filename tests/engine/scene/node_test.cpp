/*
 * Checks the node tree: placing, drawing order, tint, touch, timers and removal. Nodes are added
 * to the scene with a set of starting values, then changed, and the result is read from their
 * geometry, from a built frame or from notes that callbacks leave. noted() hands over the notes
 * made since it was last asked, so each check covers only the steps before it. Points have y
 * growing upwards.
 */
#include "engine/actions/actions.h"
#include "engine/render/viewport.h"
#include "engine/scene/sprite.h"
#include "support/stage/scene_test.h"

namespace engine {
namespace {

using NodeTest = spades::test::SceneTest;

// Compares by distance, so the errors in x and y count together.
MATCHER_P2(IsNear, x, y, "") {
    return (arg - Vec2{x, y}).length() < 0.01f;
}

/// Reports the tint that it is drawn with.
struct Swatch : Node {
    void draw(DrawList& /*list*/, const Transform& /*transform*/, Color tint) override { drawn = tint; }
    // Empty until the node is first drawn, which tells an undrawn swatch from one drawn in any
    // colour.
    std::optional<Color> drawn;
};

TEST_F(NodeTest, ChildrenStartAtTheParentsCornerAndTurnClockwiseAboutTheAnchor) {
    // Scaled to 200 x 80 about its middle, the parent has its lower left corner at (100, 260). The
    // child's (100, 20) doubles to (200, 40), which gives (300, 300).
    Node* parent = scene().add(node(), {.anchor = anchor::kMiddle, .at = {200, 300}, .size = {100, 40}, .scale = 2});
    const Node* child = parent->add(node(), {.at = {100, 20}, .size = {10, 10}});
    EXPECT_THAT(child->toScreen().origin, IsNear(300, 300));

    parent->setRotation(90);
    EXPECT_THAT(child->toScreen().origin, IsNear(200, 200));
    // After the quarter turn the parent spans x 160 to 240 and y 200 to 400, so it gains the first
    // point and loses the second.
    EXPECT_TRUE(parent->contains({230, 390}));
    EXPECT_FALSE(parent->contains({290, 300}));
    // At scale 0 there is no way back from screen to node, and not even the anchor's own point may
    // count as inside.
    parent->setScale(0);
    EXPECT_FALSE(parent->contains({200, 300}));
}

TEST_F(NodeTest, ALayerIsPlacedByItsCornerButScaledAboutItsAnchor) {
    Node* layer = scene().add(colorLayer(), {.at = {10, 20}});
    EXPECT_EQ(layer->bounds(), (Rect{{10, 20}, {540, 960}}));
    layer->setScale(0.5f);
    // The middle stays at (280, 500), and half the size about it begins at (280 - 135, 500 - 240).
    EXPECT_EQ(layer->bounds(), (Rect{{145, 260}, {270, 480}}));
}

TEST_F(NodeTest, OrderGoesByZThenAddingThenGlobalZ) {
    Node* top = scene().add(node(), {.name = "P"});
    Node* a = top->add(node(), {.name = "a"});
    top->add(node(), {.name = "b", .z = 1});
    top->add(node(), {.name = "c"});
    top->add(node(), {.name = "d", .z = -1})->add(node(), {.name = "e"});
    const auto order = [&] {
        std::string names;
        for (const Node* each : top->subtree()) names += each->name();
        return names;
    };
    // A negative z puts d, with its child e, before the parent itself. Nodes of equal z keep the
    // order in which they were added.
    EXPECT_EQ(order(), "dePacb");
    // Setting the z that a node already has still moves it behind its equals, here a behind c.
    a->setZ(0);
    EXPECT_EQ(order(), "dePcab");
    // The global z lifts d alone; its child e stays where it was.
    top->child("d")->setGlobalZ(1);
    EXPECT_EQ(order(), "ePcabd");
}

TEST_F(NodeTest, ColourAndOpacityReachChildrenOnlyWhenCascading) {
    // The layer is red but fully transparent, so anything passed on without cascading would show
    // in the swatch.
    Node* layer = scene().add(colorLayer({255, 0, 0, 0}));
    const Swatch* swatch = layer->add(std::make_unique<Swatch>(), {.opacity = 128});
    stage.buildFrame();
    EXPECT_EQ(swatch->drawn, kWhite.withAlpha(128));

    layer->setCascades(true);
    layer->setOpacity(128);
    stage.buildFrame();
    // The two opacities multiply: 128 * 128 / 255 is 64.
    EXPECT_EQ(swatch->drawn, (Color{255, 0, 0, 64}));
}

TEST_F(NodeTest, TheHostsOverlayCoversAnyGlobalZ) {
    scene().add(colorLayer({255, 0, 0}), {.globalZ = 5000});
    stage.hostOverlay().add(node())->add(colorLayer({0, 0, 255}));
    EXPECT_EQ(screenshot().at(100, 100), (Color{0, 0, 255}));
}

TEST_F(NodeTest, ASpriteIsMeasuredInPointsAndAMissingOneIsPassedOver) {
    const Size pixels = sprite(file("option_on.png"))->size();
    viewport().setContentScale(2);
    Sprite* shown = scene().add(sprite(file("option_on.png")));
    EXPECT_EQ(shown->size(), pixels / 2);

    EXPECT_FALSE(shown->setPicture(file("nothing.png")));
    EXPECT_EQ(shown->pictureName(), file("option_on.png"));
    // A sprite without its picture is null, and adding null must be harmless and give null back.
    EXPECT_EQ(scene().add(sprite(frame("nothing.png")), {.at = {1, 1}}), nullptr);
    EXPECT_EQ(device.missing.size(), 2);
}

TEST_F(NodeTest, ARemovedNodeFallsSilentAtOnceWithAllBelowIt) {
    Node* parent = scene().add(node());
    const Handle<Node> child = parent->add(node());
    // The parent removes itself, twice, from inside its own action. Neither the rest of that
    // sequence nor anything planned on the child may run afterwards.
    parent->run(act::sequence(act::call([&, parent] {
                                  parent->remove();
                                  parent->remove();
                                  EXPECT_FALSE(child);
                              }),
                              act::call(note("next step"))));
    child->run(act::call(note("action")));
    child->after(0, "timer", note("timer"));
    child->onTouch({.ended = [this](Touch&) { note("touch")(); }});
    tap({10, 10});
    EXPECT_EQ(noted(), Notes{});

    // Work posted to a node dies with it, even when the removal comes after the post.
    Node* other = scene().add(node());
    other->post(note("dropped"));
    scene().post(note("posted"));
    other->remove();
    step();
    EXPECT_EQ(noted(), Notes{"posted"});
}

TEST_F(NodeTest, TimersAreReArmedByKeyAndKeepTheirBeat) {
    scene().after(1, "key", note("first"));
    wait(0.9);
    // Arming the same key again replaces the first timer: the new one is due at 1.9 seconds, and
    // "first" is never noted.
    scene().after(1, "key", [this] {
        EXPECT_FALSE(scene().hasTimer("key"));
        // The key is already free inside the callback, so it can be armed anew. Even a delay of 0
        // waits for the next step.
        scene().after(0, "key", note("third"));
        note("second")();
    });
    wait(1);
    EXPECT_EQ(noted(), Notes{"second"});
    step();
    EXPECT_EQ(noted(), Notes{"third"});

    std::vector<float> gaps;
    scene().every(1, "beat", [&](float elapsed) {
        gaps.push_back(elapsed);
        if (gaps.size() == 2) scene().cancelTimer("beat");
    });
    // One late tick gives one call with 2.5 seconds, not two calls. The beat stays on whole
    // seconds, so the next call is due at 3, only 0.5 later.
    device.clock.advance(2.5);
    stage.tick();
    wait(5);
    EXPECT_THAT(gaps, testing::Pointwise(testing::FloatNear(0.001f), {2.5f, 0.5f}));
}

}  // namespace
}  // namespace engine

/*
 * Checks scrolling by finger, wheel and timer, and how a list shares touches with the widgets on
 * it. The fixture keeps one vertical view, notes the beginning and end of scrolling, and counts
 * the events between. Input goes in at screen points, then time is run on until the content has
 * settled. Since y grows upwards, a finger that moves up scrolls towards the end.
 */
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/slider.h"
#include "support/stage/scene_test.h"

namespace engine {
namespace {

/// A view from (0, 100) to (400, 500), on content that can scroll by 1000 points.
class ScrollViewTest : public spades::test::SceneTest {
protected:
    static constexpr Vec2 kTile{200, 200};

    ScrollViewTest() {
        view->setContentSize({400, 1400});
        // Scrolling events are only counted, so that the notes hold just the start and the end of
        // a movement.
        view->onScroll([this](ScrollEvent event) {
            if (event == ScrollEvent::scrolling) ++scrollings;
            if (event != ScrollEvent::scrolling) note(event == ScrollEvent::began ? "began" : "ended")();
        });
    }

    template <class T>
    T* addAt(Vec2 screenPoint, std::unique_ptr<T> child) {
        // Turns the screen point into one on the content as it stands now, so a child can be put
        // under the finger even after scrolling.
        const Vec2 at = view->content().toScreen().inverse().apply(screenPoint);
        return view->content().add(std::move(child), {.at = at, .size = {100, 100}});
    }
    Button* addTile(Vec2 screenPoint) { return addAt(screenPoint, button(file("option_on.png"), note("tap"))); }
    // At the top the content lies at 400 - 1400 = -1000, which makes the offset 0 there and 1000
    // at the end. It holds only for the sizes set in the constructor.
    [[nodiscard]] float offset() const { return view->content().position().y + 1000; }

    ScrollView* view =
        scene().add(std::make_unique<ScrollView>(Direction::vertical), {.at = {0, 100}, .size = {400, 400}});
    int scrollings = 0;
};

TEST_F(ScrollViewTest, ContentIsNeverSmallerThanTheViewAndStartsAtItsTopLeft) {
    view->jumpToPercent(50);
    view->setContentSize({10, 600});
    // The width of 10 is raised to the view's 400. New content starts at its top whatever was
    // scrolled before: 400 - 600 = -200.
    EXPECT_EQ(view->content().bounds(), (Rect{{0, -200}, {400, 600}}));
    view->setSize({400, 800});
    EXPECT_EQ(view->content().bounds(), (Rect{{0, 0}, {400, 800}}));
    // With nothing to scroll, the percentage is 0.
    EXPECT_EQ(view->percent(), 0);

    view->setDirection(Direction::horizontal);
    view->setContentSize({600, 0});
    // The finger moves 380 points, but there are only 600 - 400 = 200 to scroll.
    drag({390, 300}, {10, 300});
    EXPECT_EQ(view->content().position(), (Vec2{-200, 0}));
    EXPECT_EQ(view->percent(), 100);
}

TEST_F(ScrollViewTest, ADragFromATileScrollsAndIsNoTapButAShakyTapIsOne) {
    Button* tile = addTile(kTile);
    for (const bool swallows : {true, false}) {
        tile->setSwallows(swallows);
        // A move of under 7 points still counts as a tap.
        drag(kTile, kTile + Vec2{3, 6});
        EXPECT_EQ(noted(), Notes{"tap"});
        EXPECT_EQ(offset(), 0);

        drag(kTile, kTile + Vec2{0, 108});
        wait(1);
        EXPECT_EQ(noted(), (Notes{"began", "ended"}));
        // The first 8 of the 108 points go into telling a drag from a tap and do not scroll.
        EXPECT_NEAR(offset(), 100, 0.01);
        // Brings the list back to its top for the second round.
        view->setContentSize({400, 1400});
    }
}

TEST_F(ScrollViewTest, AFlingGlidesOnSilentlyUntilItRestsOrIsCaught) {
    drag({200, 150}, {200, 250}, 0.1, true);
    // Leaves out the events of the drag itself, so that only those of the glide would be counted.
    scrollings = 0;
    EXPECT_EQ(noted(), Notes{"began"});
    wait(3);
    EXPECT_GT(offset(), 300);
    EXPECT_EQ(scrollings, 0);
    EXPECT_EQ(noted(), Notes{"ended"});
    EXPECT_EQ(stage.idleTime(), std::nullopt);

    drag({200, 150}, {200, 250}, 0.1, true);
    // Put on after the fling, at the place where the moving content is now, so that the finger
    // comes down right on it.
    addTile(kTile);
    const float caughtAt = offset();
    tap(kTile);
    wait(1);
    EXPECT_EQ(offset(), caughtAt);
    // The touch that catches the list is no tap on the tile.
    EXPECT_EQ(noted(), (Notes{"began", "ended"}));
}

TEST_F(ScrollViewTest, OnlyABouncingListGoesPastItsEndsAndItComesBack) {
    drag({200, 450}, {200, 150});
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(noted(), Notes{});

    view->setBounces(true);
    drag({200, 450}, {200, 150});
    // The finger pulls 300 points past the top, but the list follows only part of the way.
    EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    wait(0.8);
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(noted(), (Notes{"began", "ended"}));

    drag({200, 110}, {200, 490}, 0.1, true);
    // The fling must first be seen beyond the end at 1000 before its return is checked.
    EXPECT_TRUE(waitUntil([&] { return offset() > 1010; }));
    wait(1);
    EXPECT_EQ(offset(), 1000);
}

TEST_F(ScrollViewTest, AListWhoseTileGoesMidDragStillSettles) {
    view->setBounces(true);
    Button* tile = addTile(kTile);
    stage.input().touchBegan(kTile);
    stage.input().touchMoved(kTile - Vec2{0, 80});
    // The node under the finger goes, and no end of the touch ever arrives. The list must still
    // come back from beyond its top.
    tile->remove();
    wait(1);
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, TimedScrollingReportsOnlyItsEnd) {
    view->scrollToPercent(50, 1, false);
    wait(0.5);
    EXPECT_NEAR(view->percent(), 25, 0.01);
    // Replaces the scrolling under way, which reports no end of its own. The target of 250 is held
    // to 100.
    view->scrollToPercent(250, 1, true);
    wait(1.1);
    EXPECT_EQ(view->percent(), 100);
    EXPECT_EQ(noted(), Notes{"ended"});
}

TEST_F(ScrollViewTest, TheFingerOverridesTimedScrollingThatBeganUnderIt) {
    stage.input().touchBegan(kTile);
    view->scrollToPercent(100, 1, false);
    stage.input().touchMoved(kTile + Vec2{0, 108});
    wait(0.5);
    stage.input().touchEnded(kTile + Vec2{0, 108});
    wait(2);
    // 108 less the first 8. The timed scrolling does not go on once the finger has left.
    EXPECT_EQ(offset(), 100);
}

TEST_F(ScrollViewTest, AWheelThatTurnsInEveryFrameKeepsTheListMoving) {
    // Thirty tenths make three whole turns, and at 90 points each that comes to 270. Over 200 must
    // be reached while the wheel still turns, so a new turn may not hold up the glide.
    for (int frame = 0; frame < 30; ++frame) {
        device.clock.advance(stage.frameInterval());
        stage.input().wheel(kTile, -0.1f);
        stage.tick();
    }
    EXPECT_GT(offset(), 200);
}

TEST_F(ScrollViewTest, WidgetsAreDeafWhereClippedButPlainListenersAreNot) {
    addTile({200, 500});
    view->content().onTouch({.began = [this](Touch&) { return note("plain")(), false; }});
    // The view ends at y = 500, so this part of the tile is clipped and only the plain listener
    // hears the tap. Below the edge the button takes it for itself.
    tap({200, 510});
    tap({200, 490});
    EXPECT_EQ(noted(), (Notes{"plain", "tap"}));
}

TEST_F(ScrollViewTest, ASliderOrASwallowingListenerKeepsTheListStill) {
    addAt(kTile, std::make_unique<Slider>(SliderPictures{file("room_bet_bar.png")}));
    drag(kTile, kTile + Vec2{0, 200});
    addAt(kTile, node())->onTouch({});
    // Starts beside the added node, not on it: a plain listener takes touches wherever they fall,
    // and by default it swallows them.
    drag({350, 200}, {350, 400});
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, ASceneThatSharesTheTouchSeesItEndBeforeTheListDoes) {
    view->setSwallows(false);
    scene().onTouch({.ended = [this](Touch&) { note("scene")(); }});
    // Four points are too few to scroll, so the list adds no note.
    drag(kTile, kTile + Vec2{0, 4});
    EXPECT_EQ(noted(), Notes{"scene"});
    drag(kTile, kTile + Vec2{0, 50});
    EXPECT_EQ(noted(), (Notes{"began", "scene", "ended"}));
}

TEST_F(ScrollViewTest, TheWheelScrollsWhatIsUnderItUnlessCoveredAndCostsNoClick) {
    addTile(kTile);
    Node* modal = scene().add(colorLayer());
    // Takes the touch only while it is visible, so hiding it uncovers the list for the wheel.
    modal->onTouch({.began = [=](Touch&) { return modal->isVisible(); }});
    stage.input().wheel(kTile, -1);
    modal->setVisible(false);
    // This point lies above the view, so the turn must move nothing.
    stage.input().wheel({200, 600}, -1);
    wait(1);
    EXPECT_EQ(offset(), 0);

    stage.input().wheel(kTile, -1);
    stage.input().wheel(kTile, -1);
    wait(1);
    // The second turn adds to the first instead of replacing it: 2 * 90.
    EXPECT_EQ(offset(), 180);

    stage.input().wheel(kTile, 1);
    step();
    // The first tile has scrolled away, so the click needs a new one under the pointer. Unlike a
    // fling, a wheel's glide lets the click through to it.
    addTile(kTile);
    tap(kTile);
    EXPECT_EQ(noted(), (Notes{"ended", "tap", "ended"}));
    EXPECT_EQ(scrollings, 0);
}

TEST_F(ScrollViewTest, AListStacksItsItemsAndDrawsOnlyThoseInSight) {
    struct Cell : Node {
        explicit Cell(int& count) : draws(count) {}
        void draw(DrawList& /*list*/, const Transform& /*transform*/, Color /*tint*/) override { ++draws; }
        int& draws;
    };
    int draws = 0;
    ListView* list = scene().add(std::make_unique<ListView>(10), {.size = {400, 400}});
    for (int i = 0; i < 450; ++i) list->addItem("row", {400, 40})->add(std::make_unique<Cell>(draws));
    list->layOutItems();
    // Each row takes 40 points and a gap of 10, so the second one begins 50 below the top of 400.
    EXPECT_EQ(screenBounds(*list->items()[1]).top(), 350);

    list->jumpToPercent(50);
    stage.buildFrame();
    // The view has room for 400 / 50 = 8 rows, and a few more may be partly in sight at its edges.
    EXPECT_THAT(draws, testing::AllOf(testing::Ge(8), testing::Le(11)));
}

}  // namespace
}  // namespace engine

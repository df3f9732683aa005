/*
 * Drives buttons, sliders and text fields with simulated touches and keys, then compares what
 * their callbacks noted with what is expected. The callback that note() makes records a text, and
 * noted() hands over the record and empties it, so a check sees just what happened since the one
 * before.
 */
#include "engine/ui/menu.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "support/stage/scene_test.h"

namespace engine {
namespace {

const TextStyle kStyle{.font = "fonts/Lato-Regular.woff", .size = 30};
constexpr Vec2 kSpot{200, 300};

using WidgetTest = spades::test::SceneTest;

TEST_F(WidgetTest, AButtonIsTappedOnlyWhileItAndItsMenuAreShownAndEnabled) {
    scene().onTouch({.ended = [this](Touch&) { note("scene")(); }});
    Menu* group = scene().add(menu());
    Button* item = group->add(button(file("option_on.png"), note("tap")), {.at = kSpot});
    tap(kSpot);
    tap({400, 700});
    // The button has claimed this touch but is left before the release, so neither it nor the
    // scene adds a note.
    drag(kSpot, {400, 700});
    EXPECT_EQ(noted(), (Notes{"tap", "scene"}));

    const std::function<void(bool)> switches[] = {
        [=](bool on) { item->setEnabled(on); },
        [=](bool on) { group->setEnabled(on); },
        [=](bool on) { group->setVisible(on); },
    };
    for (const auto& turn : switches) {
        // The switch is thrown between press and release. That touch must end without a note, and
        // the full tap after it must fall through to the scene, so a single "scene" covers both.
        stage.input().touchBegan(kSpot);
        turn(false);
        stage.input().touchEnded(kSpot);
        tap(kSpot);
        EXPECT_EQ(noted(), Notes{"scene"});
        turn(true);
    }

    item->setSwallows(false);
    tap(kSpot);
    EXPECT_EQ(noted(), (Notes{"tap", "scene"}));
}

TEST_F(WidgetTest, APressShowsButChangesNothingThatTheGameReads) {
    Button* pressed = scene().add(button(file("option_on.png"), note("tap")), {.at = kSpot, .scale = 2});
    const Rect bounds = pressed->bounds();
    const auto atRest = screenshot().pixels;

    // Half a point inside the corner: a press effect that shrank the touch area towards the middle
    // would lose the release here.
    const Vec2 corner = bounds.origin + Vec2{0.5, 0.5};
    stage.input().touchBegan(corner);
    wait(1);
    EXPECT_TRUE(screenshot().pixels != atRest);
    EXPECT_EQ(pressed->bounds(), bounds);
    EXPECT_EQ(pressed->color(), kWhite);

    stage.input().touchEnded(corner);
    EXPECT_EQ(noted(), Notes{"tap"});
    wait(0.2);
    EXPECT_TRUE(screenshot().pixels == atRest);
    EXPECT_EQ(stage.idleTime(), std::nullopt);
}

TEST_F(WidgetTest, AButtonWithoutAPictureFollowsItsTitle) {
    Button* plain = scene().add(std::make_unique<Button>(), {.at = kSpot, .globalZ = 3});
    Label* title = plain->setTitle(label("OK", kStyle));
    title->setText("Something longer");
    EXPECT_EQ(plain->size(), title->size());
    EXPECT_EQ(title->bounds().origin, Vec2{});
    EXPECT_EQ(title->globalZ(), 3);
}

TEST_F(WidgetTest, ASliderTakesTouchesGenerouslyAndReportsOnlyTheFingersChanges) {
    Slider* slider =
        scene().add(std::make_unique<Slider>(SliderPictures{file("room_bet_bar.png"), file("room_bet_bar2.png")}),
                    {.at = kSpot, .scaledTo = {200, 10}});
    slider->onChange([&] { note(std::to_string(slider->percent()))(); });
    // Neither setter may call onChange. The lower maximum cuts 70 down to 4 without a note.
    slider->setPercent(70);
    slider->setMaxPercent(4);
    EXPECT_EQ(slider->percent(), 4);

    // Around kSpot the bar covers x from -100 to 100 and y from -5 to 5. The tap 10 points past
    // its left end counts as 0, and the one 40 points above is ignored. The drag begins at 0,
    // already the value, so it adds just 1 to 4.
    tap(kSpot + Vec2{-110, 20});
    tap(kSpot + Vec2{0, 40});
    drag(kSpot + Vec2{-100, 0}, {530, 900});
    EXPECT_EQ(noted(), (Notes{"0", "1", "2", "3", "4"}));
}

TEST_F(WidgetTest, AFlattenedSlidersThumbKeepsItsProportions) {
    // The thumb is then about 41 points wide; stretched with the bar it would be 121.
    Slider* slider =
        scene().add(std::make_unique<Slider>(SliderPictures{file("room_bet_bar.png"), file("room_bet_bar5.png")}),
                    {.at = kSpot, .scaledTo = {300, 20}});
    // The bar ends at 150 and half of a 41 point thumb reaches 20.5 further, so 25 misses and 19
    // hits. With a thumb of 121 points, 25 would hit too.
    tap(kSpot + Vec2{150 + 25, 0});
    EXPECT_EQ(slider->percent(), 0);
    tap(kSpot + Vec2{150 + 19, 0});
    EXPECT_EQ(slider->percent(), 100);
}

class TextFieldTest : public spades::test::SceneTest {
protected:
    Node* box = scene().add(node());
    // Must stay declared below box, because addField() uses box while this initializer runs.
    Handle<TextField> field = addField();

    TextField* addField() {
        TextField* added = box->add(std::make_unique<TextField>("Name", kStyle), {.at = kSpot});
        added->onEditingEnded([this] { note(field ? "ended " + field->text() : "too late")(); });
        return added;
    }
};

TEST_F(TextFieldTest, EditsByCharactersUpToItsLimit) {
    field->setMaxLength(5);
    type("ignored");
    field->setTouchSize({300, 80});
    tap(kSpot + Vec2{140, 35});
    type("Zoë\n");
    press(EditKey::left);
    // The cursor stands before the ë and two of five places are free, so two of these four letters
    // go in. The limit counts characters: in UTF-8 the result is 8 bytes long.
    type("žžžž");
    EXPECT_EQ(field->text(), "Zožžë");

    // From "Zožž|ë", backspace gives "Zož|ë", then home and erase leave "|ožë". The left,
    // backspace, right and last erase happen at an end of the text and change nothing.
    for (const EditKey key : {EditKey::backspace, EditKey::home, EditKey::left, EditKey::backspace, EditKey::erase,
                              EditKey::end, EditKey::right, EditKey::erase}) {
        press(key);
    }
    type("\xff");
    EXPECT_EQ(field->text(), "ožë\uFFFD");
}

TEST_F(TextFieldTest, EveryWayOutReportsOnceWhileTheFieldLives) {
    scene().onBackKey([this] { return note("back")(), true; });
    // Replacing the scene has to come last, since it takes away the scene that holds box, which
    // the other rounds still use.
    const std::function<void()> ways[] = {
        [this] { press(EditKey::enter); },
        [this] { pressBack(); },
        [this] {
            tap({500, 900});
        },
        [this] { stage.stopAnimation(), stage.startAnimation(); },
        [this] { field->setVisible(false); },
        [this] { field->remove(); },
        [this] { stage.replaceScene(std::make_unique<Scene>()); },
    };
    for (const auto& leave : ways) {
        SCOPED_TRACE(&leave - ways);
        box->removeAllChildren();
        field = addField();
        tap(kSpot);
        type("Ann");
        tap(kSpot);
        ASSERT_TRUE(stage.input().isEditingText());
        leave();
        wait(1);
        EXPECT_EQ(noted(), Notes{"ended Ann"});
        EXPECT_FALSE(stage.input().isEditingText());
        EXPECT_EQ(stage.idleTime(), std::nullopt);
    }
}

}  // namespace
}  // namespace engine

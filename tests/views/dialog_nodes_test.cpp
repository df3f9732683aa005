/*
 * Checks the layout and the answers of two dialogs, the pop-up box and a full-screen promotion,
 * put straight onto the profile screen. The fixture is the game harness itself, so tests resize,
 * tap and look nodes up without a helper object. Both dialogs report through a callback that
 * appends to `choices`, which a test clears before tapping and compares afterwards.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "support/game/harness.h"
#include "views/launch_morvath.h"
#include "views/node_facts.h"
#include "views/pop_up.h"

namespace spades::test {
namespace {

using namespace engine;

struct DialogNodes : testing::Test, Harness {
    void SetUp() override {
        startAsRegular();
        open("ProfileScene");
    }
    // Takes away the box of an earlier call first, so that paths beginning with "popUp" lead to
    // the new one.
    void showPopUp(std::vector<std::string> entries) {
        screen().removeChild("popUp");
        screen().add(std::make_unique<PopUp>("Title", "Text", std::move(entries),
                                             [this](int choice) { choices.push_back(choice); }),
                     {.name = "popUp", .z = kTopmostZ});
    }
    // Picks the label out by its type, as it is not reached by a name. There must be a link in the
    // box when this is called.
    [[nodiscard]] const Label* linkCaption() const {
        for (Node* part : find("popUp/link")->children()) {
            if (auto* caption = dynamic_cast<Label*>(part)) return caption;
        }
        return nullptr;
    }

    // The answers in the order they came, across all dialogs since the last clear.
    std::vector<int> choices;
};

TEST_F(DialogNodes, ThePopUpIsEightTenthsOfANarrowScreenWideAndSixTenthsOfAWideOne) {
    struct Case {
        Size frame;
        float share;
    };
    // Wide from a width of 0.65 of the height.
    constexpr Case kCases[] = {
        {{540, 1170}, 0.8f}, {{640, 1000}, 0.8f}, {{660, 1000}, 0.6f}, {{960, 540}, 0.6f}, {{1200, 1600}, 0.6f}};
    for (const auto& [frame, share] : kCases) {
        SCOPED_TRACE(testing::Message() << frame.width << " x " << frame.height);
        resize(frame);
        // The "#" makes the last entry a link, shown without that sign, so two buttons are left to
        // share the width: their middles are at a quarter and three quarters.
        showPopUp({"No", "Yes", "#Policy"});
        const Size visible = visibleSize();
        const float width = share * visible.width;
        if (frame == Size{540, 1170}) {
            // Ties one case to a plain number, 0.8 of 540, since the other widths are derived from
            // what visibleSize() reports.
            EXPECT_FLOAT_EQ(width, 432);
        }
        // The middle of a button 53.5 high that stands 30 above the panel's lower edge: 56.75.
        const float row = 30 + 53.5f / 2;
        expectFacts(
            *this, "popUp",
            {{.path = "panel", .at = {visible.width / 2, visible.height / 2}, .anchor = {0.5f, 0.5f}},
             {.path = "titleLabel", .fontSize = 24, .text = "Title", .width = width},
             {.path = "textLabel", .fontSize = 18, .text = "Text", .width = width - 15},
             // The first entry is the one to decline, and looks it, when there is a link.
             {.path = "button0", .at = {width / 4, row}, .shown = {149.5f, 53.5f}, .picture = "button.png"},
             {.path = "button1", .at = {3 * width / 4, row}, .shown = {149.5f, 53.5f}, .picture = "green_button.png"},
             {.path = "link", .at = {width / 2, 30 + 53.5f + 53.5f + 20}, .anchor = {0.5f, 1}}});
        EXPECT_FLOAT_EQ(find("popUp/panel")->size().width, width);
        // The box's picture reaches 5 beyond the panel on every side.
        const Node* panel = find("popUp/panel");
        const Node* backing = panel->children().front();
        expectPicture(*backing, "popup_sm.png");
        expectNear(backing->position(), {-3, -3}, "box picture");
        expectNear(backing->anchor(), {0, 0}, "box picture's anchor");
        expectNear({backing->scaledSize().width, backing->scaledSize().height}, {width + 10, panel->size().height + 10},
                   "box picture's size");
        // The first child is drawn first, so the shade lies behind the panel. It has to cover the
        // whole visible screen.
        const Node* shade = find("popUp")->children().front();
        EXPECT_EQ(shade->opacity(), 190);
        EXPECT_EQ(shade->size(), visible);
        for (const char* text : {"titleLabel", "textLabel"}) EXPECT_FLOAT_EQ(find(text)->position().x, width / 2);
        const Label* link = linkCaption();
        ASSERT_TRUE(link);
        EXPECT_EQ(link->text(), "Policy");
        EXPECT_EQ(link->fontSize(), 18);
        EXPECT_EQ(link->color(), (Color{155, 197, 201}));
        EXPECT_FLOAT_EQ(link->size().width, width);
        for (const char* caption : {"No", "Yes"}) {
            const auto* label = dynamic_cast<const Label*>(findText(caption));
            ASSERT_TRUE(label) << caption;
            EXPECT_EQ(label->fontSize(), 18);
        }
        // A caption is a node apart from its button, so it has to be put at the same place to
        // appear on it.
        EXPECT_EQ(findText("No")->position(), find("button0")->position());
        EXPECT_EQ(findText("Yes")->position(), find("button1")->position());
    }
}

TEST_F(DialogNodes, ThePopUpsButtonsShareItsWidthAndAreAllGreenWithoutALink) {
    for (const std::size_t count : {1, 2, 3}) {
        SCOPED_TRACE(count);
        std::vector<std::string> entries;
        for (std::size_t i = 0; i < count; ++i) entries.push_back("Entry " + std::to_string(i));
        showPopUp(entries);
        EXPECT_FALSE(find("popUp/link"));
        for (std::size_t i = 0; i < count; ++i) {
            expectFacts(*this, "popUp",
                        {{.path = "button" + std::to_string(i),
                          .at = {(static_cast<float>(i) + 0.5f) * 432 / static_cast<float>(count), 30 + 53.5f / 2},
                          .picture = "green_button.png"}});
        }
        // Without a link the buttons' band answers by as many columns as there are buttons.
        const Rect panel = screenBounds(*find("popUp/panel"));
        const float band = screenBounds(*find("button0")).middle().y;
        choices.clear();
        for (std::size_t i = 0; i < count; ++i) {
            // A twentieth into each column misses the button itself. With a single one the tap is
            // 21.6 from the panel's left edge, while the button is centred at 216. All taps go to
            // the same box, so it has to stay after an answer.
            tap(Vec2{panel.left() + (static_cast<float>(i) + 0.05f) * panel.size.width / static_cast<float>(count),
                     band});
        }
        std::vector<int> expected(count);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(choices, expected);
    }
}

TEST_F(DialogNodes, ThePromotionFillsTheScreenWithThePictureForItsOrientationUnderTheExitCorner) {
    struct Case {
        Size frame;
        const char* picture;
        Size shown;
    };
    // On the widest frame the picture keeps its 960 by 540 and leaves room at the sides, and on
    // the tallest one it leaves room above and below.
    constexpr Case kCases[] = {{{960, 540}, "morvath_h.png", {960, 540}},
                               {{1400, 540}, "morvath_h.png", {960, 540}},
                               {{540, 1170}, "morvath_v.png", {540, 960}}};
    for (const auto& [frame, picture, shown] : kCases) {
        SCOPED_TRACE(picture);
        resize(frame);
        screen().add(std::make_unique<LaunchMorvath>([this](int choice) { choices.push_back(choice); }),
                     {.z = kTopmostZ});
        const auto [w, h] = visibleSize();
        EXPECT_EQ(find(LaunchMorvath::kName)->children().front()->opacity(), 204);
        expectFacts(
            *this, LaunchMorvath::kName,
            {{.path = "picture", .at = {w / 2, h / 2}, .shown = shown, .anchor = {0.5f, 0.5f}, .picture = picture},
             {.path = "exit", .at = {w - 10, h - 10}, .anchor = {1, 1}, .picture = "morvath_exit.png"}});
        EXPECT_FLOAT_EQ(find("exit")->scaledSize().width, 60);
        // Just inside the exit corner, just outside it, and beside the picture on each side.
        const Rect shownPicture{{(w - shown.width) / 2, (h - shown.height) / 2}, shown};
        // The exit picture is 60 wide with its upper right corner 10 in from the screen's, so it
        // covers 70 to 10 from the right and from the top.
        const Rect exitCorner{{w - 70, h - 70}, {60, 60}};
        for (const Vec2 point : {Vec2{w - 12, h - 12}, Vec2{w - 68, h - 68}, Vec2{w - 72, h - 72}, Vec2{w - 5, h - 5},
                                 Vec2{w / 2, h / 2}, Vec2{5, h / 2}, Vec2{w - 5, h / 2}}) {
            choices.clear();
            tap(point);
            // Answer 1 takes a tap on the picture outside the exit corner; the exit and the space
            // around the picture both give 0. So a tap 5 from the right edge at mid-height opens
            // where the picture reaches the edge, and declines where it does not.
            const bool opens = shownPicture.contains(point) && !exitCorner.contains(point);
            // Exactly one answer may come from a tap, so a point where exit and picture overlap
            // must not report twice.
            EXPECT_THAT(choices, testing::ElementsAre(opens ? 1 : 0)) << point.x << ", " << point.y;
        }
        // The promotion goes by a name of its own, none being given when it is added. It must go
        // before the next frame size adds another.
        screen().removeChild(LaunchMorvath::kName);
    }
}

}  // namespace
}  // namespace spades::test

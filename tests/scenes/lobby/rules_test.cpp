/*
 * Checks that the rules screen can be read to its end, is left only by its close button or the
 * back key, and shows the text for the device's language. Layout is compared with values worked
 * out from the visible size, in which y grows upwards, so the top of the text is measured down
 * from the screen's height. Scrolling is tested both by jumping to the end and by dragging past
 * the top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "services/core/localization.h"
#include "support/game/harness.h"
#include "support/game/placement.h"

namespace spades::test {
namespace {

using namespace engine;

TEST(RulesScreen, TheWholeTextCanBeReadAtAnySize) {
    Harness game({.frameSize = {1600, 1200}});
    game.startOn("RulesScene");
    ScrollView& list = *game.find<ScrollView>("scrollView");
    // Measured anew at each call, because both resizing and scrolling move the text.
    const auto text = [&game] { return Harness::screenBounds(*game.find("rulesLabel")); };

    for (const Size size : {Size{1600, 1200}, kPortrait, kLandscape, Size{720, 960}, Size{2340, 1080}}) {
        SCOPED_TRACE(size.width);
        game.resize(size);
        EXPECT_NEAR(text().top(), visibleSize().height - 118, 0.01);
        EXPECT_NEAR(text().middle().x, visibleSize().width / 2, 0.01);
        list.jumpToPercent(100);
        // At the end of the list the last line has to be above the screen's lower edge, yet still
        // in the lower half, so the list doesn't run on into empty space.
        EXPECT_GE(text().bottom(), 0);
        EXPECT_LT(text().bottom(), visibleSize().height / 2);
    }
}

TEST(RulesScreen, OnlyTheCloseButtonAndTheBackKeyLeaveIt) {
    Harness game;
    game.startOn("RulesScene");
    // Neither a touch on the title's strip nor one on the text may leave the screen.
    game.tap(Vec2{100, 920});
    game.tap("scrollView");
    ASSERT_EQ(game.screenName(), "RulesScene");
    game.tap("btnClose");
    EXPECT_TRUE(game.waitFor("MainMenuScene"));

    game.open("RulesScene");
    game.pressBack();
    EXPECT_TRUE(game.waitFor("MainMenuScene"));
}

TEST(RulesScreen, LaysItselfOutAtEverySize) {
    for (const Size frameSize : kLayoutFrames) {
        Harness game({.frameSize = frameSize});
        game.startOn("RulesScene");
        const auto [w, h] = visibleSize();
        const bool landscape = w > h;
        const std::string size = testing::PrintToString(w) + " x " + testing::PrintToString(h) + ": ";

        expectDrawnAt(game.find("background"), {{w / 2, h / 2}, w, h}, size + "background");
        expectDrawnAt(game.find("btnClose"), {{w - 43.2f, h - 48}, 70, 70}, size + "close button");
        expectDrawnAt(game.findText(localize("RULES_TITLE")),
                      {.at = {w / 2, h - (landscape ? 38 : 28)}, .anchor = kTopMiddle}, size + "title");
        const auto* list = game.find<ScrollView>("scrollView");
        expectDrawnAt(list, {.at = {0, 0}, .width = w, .height = h - 108, .anchor = kBottomLeft}, size + "list");

        // Thirty points a line and ten to spare, but never less than the list.
        const auto* text = game.find<Label>("rulesLabel");
        const float lineWidth = landscape ? 0.9f * w : w - 20;
        // On a list 852 high, 20 lines need 610 and the content stays at 852, while 40 lines need
        // 1210 and make it scroll.
        const float content = std::max(h - 108, static_cast<float>(text->lineCount() * 30 + 10));
        EXPECT_EQ(list->content().size(), Size(w, content)) << size;
        EXPECT_LE(Harness::screenBounds(*text).size.width, lineWidth) << size;
        // The lower bound shows that the lines really use the width and aren't broken too early.
        EXPECT_GT(Harness::screenBounds(*text).size.width, lineWidth - 100) << size;
        EXPECT_EQ(text->position(), Vec2(landscape ? 0.05f * w : 10, content - 10)) << size;
    }
}

TEST(RulesScreen, SetsItsTextsInTheirSizesAndTheListBouncesAtItsTop) {
    Harness game;
    game.startOn("RulesScene");
    EXPECT_EQ(game.find<Label>("rulesLabel")->fontSize(), 24);
    EXPECT_EQ(dynamic_cast<Label&>(*game.findText(localize("RULES_TITLE"))).fontSize(), 28);

    const Node& content = game.find<ScrollView>("scrollView")->content();
    const float top = content.position().y;
    float lowest = top;
    // Records the lowest point during the drag, since the content has sprung back by the time the
    // drag and the wait are over.
    game.afterFrame = [&] { lowest = std::min(lowest, content.position().y); };
    game.drag({270, 600}, {270, 300});
    game.wait(1);
    game.afterFrame = nullptr;
    EXPECT_LT(lowest, top - 20);
    EXPECT_NEAR(content.position().y, top, 0.5f);
}

TEST(RulesScreen, ShowsTheRulesOfTheDevicesLanguage) {
    // A set keeps equal texts once, so its size is the number of different rules among the three
    // languages.
    std::set<std::string> rules;
    for (const char* language : {"en", "tr", "de"}) {
        Harness game({.language = language});
        game.startOn("RulesScene");
        rules.insert(game.textOf("rulesLabel"));
        EXPECT_EQ(game.textOf("rulesLabel"), Localization::getGameRules()) << language;
        if (std::string_view(language) == "en") {
            EXPECT_TRUE(game.findText("How To Play?"));
        }
    }
    // Turkish has rules of its own; German reads the English ones.
    EXPECT_EQ(rules.size(), 2);
}

}  // namespace
}  // namespace spades::test

/*
 * Lays out the box for a lack of coins in sixteen variants, four languages by two heights by a
 * video being offered or not, and compares its nodes with positions worked out from the box's
 * size. Each language gets a game of its own, and each variant puts a new box on the same screen
 * and takes it off again.
 */
#include "views/coins_short_box.h"

#include <gtest/gtest.h>

#include "services/core/localization.h"
#include "support/game/videos.h"
#include "views/node_facts.h"

namespace spades::test {
namespace {

using namespace engine;

// Font sizes expected for one language: of the captions on the buttons, and of the line below the
// green one.
struct Language {
    const char* code;
    float caption;
    float smallPrint;
};

/// The box alone over the profile screen of a portrait phone, 540 points wide: 486 by 324, or by 351 when tall.
TEST(CoinsShortBox, SizesItsCaptionsByTheLanguageAndPutsTheSmallPrintUnderTheGreenButton) {
    constexpr Language kLanguages[] = {{"en", 30, 17}, {"de", 25, 14}, {"pt", 22, 15}, {"fr", 30, 17}};
    for (const auto& [code, caption, smallPrint] : kLanguages) {
        Harness game({.language = code});
        game.startAsRegular();
        game.open("ProfileScene");
        for (const bool tall : {false, true}) {
            for (const Videos videos : {Videos::ready, Videos::none}) {
                const bool offered = videos == Videos::ready;
                SCOPED_TRACE(testing::Message() << code << (tall ? ", tall" : "") << (offered ? ", video" : ""));
                setVideos(game, videos);
                game.screen().add(
                    std::make_unique<CoinsShortBox>(
                        CoinsShortBox::Style{.textKey = "TABLE_NOT_AVAILABLE_MONEY", .explainsVideo = tall},
                        [](CoinsShortBox::Answer) {}),
                    {.name = CoinsShortBox::kName});

                // Centred and then lowered by 10, the box starts at 308 when 324 high and at 294.5
                // when 351 high.
                const float h = tall ? 351 : 324;
                // The buttons of the taller box rise by a twelfth of its height, to leave room below them.
                const float lift = tall ? h / 12 : 0;
                // Beside the green button this one keeps 5% of the width from the left edge: 24.3
                // plus half of its 210 gives 129.3. Alone it sits in the middle, at 243.
                const float ok = offered ? 0.05f * 486 + 105 : 243;
                // The mirror image: 461.7 less 105 is 356.7.
                const float watch = 0.95f * 486 - 105;
                expectFacts(
                    game, "",
                    {{.path = CoinsShortBox::kName, .shown = {540, 960}, .color = kBlack, .opacity = 170},
                     {.path = "messageBox", .at = {27, (960 - h) / 2 - 10}, .shown = {486, h}},
                     {.path = "messageBox/btnOk", .at = {ok, 30 + lift}, .shown = {210, 80}, .picture = "button.png"},
                     {.path = "messageBox/lblOk", .at = {ok, 70 + lift}, .fontSize = caption}});
                if (offered) {
                    expectFacts(game, "messageBox",
                                {{.path = "btnWatch", .at = {watch, 30 + lift}, .picture = "green_button.png"},
                                 {.path = "lblWatch",
                                  .at = {watch, 70 + lift},
                                  .fontSize = caption,
                                  .text = localize("TRUX_GET_CHIPS")}});
                } else {
                    EXPECT_FALSE(game.find("messageBox/btnWatch"));
                }
                // The small print is found by its text. It needs both the video and the tall box;
                // the other three variants must not show it.
                const Node* note = game.findText(localize("TRUX_WATCH_AD_GET_CHIPS"));
                EXPECT_EQ(note != nullptr, offered && tall);
                if (note) {
                    expectNear(note->position(), {watch, 23 + lift}, "small print");
                    EXPECT_EQ(dynamic_cast<const Label*>(note)->fontSize(), smallPrint);
                }
                // The next box has the same name and texts, so one left behind could answer for it
                // in the lookups, the small print above all.
                game.screen().removeChild(CoinsShortBox::kName);
            }
        }
    }
}

}  // namespace
}  // namespace spades::test

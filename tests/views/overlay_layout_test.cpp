/*
 * Compares the nodes of the confirm box, the waiting layer and the coin reward with expected
 * positions, sizes, pictures and texts. A test hands expectLayout one function that shows its
 * overlay and one that works out the NodeFacts for a visible size. The helper runs both in
 * portrait and landscape, for an overlay made at that size and for one made at the turned size and
 * then laid out again. The facts are worked out once the overlay is up, so they may measure its
 * live nodes, as the new level's test does with the amount.
 */
#include <gmock/gmock.h>

#include "engine/ui/scroll_view.h"
#include "services/core/settings.h"
#include "support/game/harness.h"
#include "views/ad_loading.h"
#include "views/node_facts.h"
#include "views/reward_coin.h"
#include "views/show_message.h"

namespace spades::test {
namespace {

using namespace engine;

// The text colour of the reward's message and, for a new level, of the amount and the bonus
// caption as well. The plain reward writes its amount on the coin in dark brown instead.
constexpr Color kPaleYellow{255, 255, 191};

/// Over the profile screen, in either orientation: each overlay is checked as made at that size, and as laid out again
/// after a change to it.
struct OverlayLayout : testing::Test, Harness {
    void SetUp() override {
        startAsRegular();
        open("ProfileScene");
    }

    /// `show` puts the overlay up; `facts` are for a visible area of that size.
    void expectLayout(const char* view, const std::function<void()>& show,
                      const std::function<std::vector<NodeFacts>(Size)>& facts) {
        for (const Size frame : {kPortrait, kLandscape}) {
            for (const bool resized : {false, true}) {
                SCOPED_TRACE(testing::Message() << view << " at " << frame.width << " x " << frame.height
                                                << (resized ? ", laid out again" : ", made"));
                if (resized) {
                    // The overlay is made with the sides swapped, 960 x 540 for a portrait frame,
                    // so its first layout is wrong for the frame and the facts hold only if the
                    // resize lays it out again.
                    resize(Size{frame.height, frame.width});
                    show();
                    resize(frame);
                } else {
                    resize(frame);
                    show();
                }
                // The facts are worked out from `frame`, so they mean nothing unless the visible
                // area has that very size. A failure here leaves this helper, not the test that
                // called it.
                ASSERT_EQ(visibleSize(), frame);
                expectFacts(*this, view, facts(frame));
                // The next pass adds a view of the same name, and a lookup by name must not meet
                // this one.
                screen().removeChild(view);
            }
        }
    }
};

TEST_F(OverlayLayout, TheConfirmBoxIsNineTenthsOfTheShorterSideWideWithItsButtonsInItsLowerCorners) {
    // On either screen the box is 486 x 324: its lower-left corner lies at (237, 98) at 960 x 540.
    const auto facts = [](bool hasCancel) {
        // Captured by value, since the returned function is called after this parameter is gone.
        return [hasCancel](Size visible) -> std::vector<NodeFacts> {
            // The box is centred across and stands 10 below the middle: (960 - 486) / 2 = 237 and
            // (540 - 324) / 2 - 10 = 98; in portrait 27 and 308.
            const Vec2 corner = visible.isLandscape() ? Vec2{237, 98} : Vec2{27, 308};
            // With two buttons, each centre lies 113.7 from the box's middle at 243, which leaves
            // 24.3 between a button 210 wide and the side of the box. A lone button takes the
            // middle.
            const float ok = hasCancel ? 356.7f : 243;
            // Places inside the box count from its lower-left corner. The text's background hangs
            // from 291.6, nine tenths of the height, and is 162 high, so its middle is at 210.6,
            // where the message is centred. A button stands on 30 and is 80 high, which puts its
            // caption at 70.
            std::vector<NodeFacts> layout{
                {.path = "ShowMessageLayerColor", .at = Vec2{0, 0}, .shown = visible, .color = kBlack, .opacity = 80},
                {.path = "confirmationLayerMS", .at = Vec2{0, 0}, .shown = visible, .opacity = 80},
                {.path = "confirmationLayerBoxMS", .at = corner, .shown = Size{486, 324}},
                {.path = "bg",
                 .at = Vec2{0, 0},
                 .shown = Size{486, 324},
                 .anchor = Vec2{0, 0},
                 .picture = "popup_sm.png"},
                {.path = "bg1",
                 .at = Vec2{243, 291.6f},
                 .shown = Size{437.4f, 162},
                 .anchor = Vec2{0.5f, 1},
                 .picture = "popup_txt_bg.png"},
                {.path = "lblMessage",
                 .at = Vec2{243, 210.6f},
                 .shown = Size{417.4f, 162},
                 .color = {254, 244, 219},
                 .fontSize = 25,
                 .text = "Sure?"},
                {.path = "btnOk",
                 .at = Vec2{ok, 30},
                 .shown = Size{210, 80},
                 .anchor = Vec2{0.5f, 0},
                 .picture = "green_button.png"},
                {.path = "lblOk", .at = Vec2{ok, 70}, .fontSize = 30, .text = hasCancel ? "YES" : "OK"},
            };
            if (hasCancel) {
                layout.push_back({.path = "btnCancelNo",
                                  .at = Vec2{129.3f, 30},
                                  .shown = Size{210, 80},
                                  .anchor = Vec2{0.5f, 0},
                                  .picture = "button.png"});
                layout.push_back({.path = "lblCancelNo", .at = Vec2{129.3f, 70}, .fontSize = 30, .text = "NO"});
            }
            return layout;
        };
    };
    for (const bool hasCancel : {true, false}) {
        expectLayout(
            ShowMessage::kViewName,
            [&] {
                ShowMessage{.message = "Sure?", .hasCancel = hasCancel}.show(screen());
                settle();
            },
            facts(hasCancel));
    }
    // The facts above name nodes that must be there, so the absence of the cancel button and its
    // caption from a one-button box needs a look of its own.
    ShowMessage{.hasCancel = false}.show(screen());
    EXPECT_FALSE(find("btnCancelNo"));
    EXPECT_FALSE(find("lblCancelNo"));
}

TEST_F(OverlayLayout, TheWaitingLayerStacksItsLogoSpinnerAndWordsWithTheCloseButtonInTheCorner) {
    expectLayout(
        AdLoading::kViewName, [this] { AdLoading::show(screen()); },
        [](Size visible) -> std::vector<NodeFacts> {
            const bool landscape = visible.isLandscape();
            // Landscape puts the spinner at three tenths of the height, 162 of 540. At half the
            // height the logo, which starts 100 above it and is 236 high, would end at 606, beyond
            // the top of the screen.
            const Vec2 middle = landscape ? Vec2{480, 162} : Vec2{270, 480};
            // In both orientations the button's centre is 57.6 in from the right edge; it lies 56
            // below the top in landscape and 40 below it in portrait.
            const Vec2 close = landscape ? Vec2{902.4f, 484} : Vec2{482.4f, 920};
            return {
                {.path = "AdLoadingLayerColor", .at = Vec2{0, 0}, .shown = visible, .color = kBlack, .opacity = 210},
                {.path = "lg",
                 .at = middle + Vec2{0, 100},
                 .shown = Size{400, 236},
                 .anchor = Vec2{0.5f, 0},
                 .picture = "spades_title.png"},
                {.path = "loading", .at = middle, .shown = Size{120, 120}, .picture = "loading.png"},
                {.path = "lblModalCoinText",
                 .at = middle - Vec2{0, 100},
                 .color = kWhite,
                 .globalZ = 10001,
                 .fontSize = 32,
                 .text = "Loading Advertisements...",
                 .width = visible.width},
                {.path = "btnOk", .at = close, .shown = Size{60, 60}, .globalZ = 10001, .picture = "close_button.png"},
            };
        });
}

TEST_F(OverlayLayout, TheCoinRewardShowsTheAmountOnACoinUnderItsMessage) {
    expectLayout(
        RewardCoin::kViewName, [this] { RewardCoin{.amount = 1500}.show(screen()); },
        [](Size visible) -> std::vector<NodeFacts> {
            const bool landscape = visible.isLandscape();
            // The coin is at 65 hundredths of the height and the message at 35: 351 and 189 of
            // 540, 624 and 336 of 960.
            const Vec2 coin = landscape ? Vec2{480, 351} : Vec2{270, 624};
            const float middle = visible.width / 2;
            // The rays are a square one and a half times as wide as the screen, 1440 in landscape.
            // The amount shares the coin's centre, so it needs the higher globalZ, 10002 against
            // 10001, to be drawn over it.
            std::vector<NodeFacts> facts{
                {.path = "RewardCoinLayerColor", .at = Vec2{0, 0}, .shown = visible, .color = kBlack, .opacity = 220},
                {.path = "modalCoinBg",
                 .at = coin,
                 .shown = Size{1.5f * visible.width, 1.5f * visible.width},
                 .globalZ = 10001,
                 .picture = "raybg.png"},
                {.path = "modalCoinCoin",
                 .at = coin,
                 .shown = Size{230, 230},
                 .globalZ = 10001,
                 .picture = "gold_empty.png"},
                {.path = "lblGoldM",
                 .at = coin,
                 .color = {61, 33, 36},
                 .globalZ = 10002,
                 .fontSize = 46,
                 .text = "+1.5K"},
                {.path = "lblModalCoinText",
                 .at = Vec2{middle, landscape ? 189.0f : 336.0f},
                 .color = kPaleYellow,
                 .globalZ = 10001,
                 .fontSize = 40,
                 .text = "Please Get Your Reward!",
                 .width = visible.width},
                {.path = "btnOk",
                 .at = Vec2{middle, 30},
                 .shown = Size{250, 80},
                 .anchor = Vec2{0.5f, 0},
                 .globalZ = 10001,
                 .picture = "green_button.png"},
                {.path = "lblOk",
                 .at = Vec2{middle, 60},
                 .anchor = Vec2{0.5f, 0},
                 .globalZ = 10001,
                 .fontSize = 26,
                 .text = "OK"},
            };
            // The three particle nodes share one place, half a screen above the top edge, at 810
            // for a height of 540.
            for (const char* sparks : {"particles", "particlesTwo", "particlesThree"}) {
                facts.push_back({.path = sparks,
                                 .at = Vec2{middle, 1.5f * visible.height},
                                 .scale = 5,
                                 .rotation = 180,
                                 .globalZ = 10001});
            }
            return facts;
        });
}

TEST_F(OverlayLayout, ANewLevelStandsBesideItsBonusInLandscapeAndAboveItInPortrait) {
    expectLayout(
        RewardCoin::kViewName,
        [this] {
            // The bonus is expected as "1.5K", without the plus sign that the plain reward puts
            // before the same amount.
            RewardCoin{.amount = 1500, .credit = RewardCoin::Credit::already, .isNewLevel = true, .level = 12}.show(
                screen());
        },
        [this](Size visible) -> std::vector<NodeFacts> {
            const bool landscape = visible.isLandscape();
            // Landscape splits the screen in halves and centres one part in each, at 240 and 720
            // of 960. Portrait reuses the places of the plain reward's coin and message.
            const Vec2 badge = landscape ? Vec2{240, 270} : Vec2{270, 624};
            const Vec2 bonus = landscape ? Vec2{720, 270} : Vec2{270, 336};
            // The coin, a gap of 5 and the amount, centred under the bonus; the coin as high as the amount.
            const Size amount = find("lblGoldM")->size();
            // The amount's size depends on the font, so it is read from the label on screen. An
            // amount 75 wide and 40 high makes a row of 40 + 5 + 75 = 120, which starts 60 left of
            // the bonus's middle, at 660 in landscape, with the text from 705.
            const float coinLeft = bonus.x - (amount.height + 5 + amount.width) / 2;
            // The rays stand behind the badge, not behind the coin, which is small here and part
            // of the bonus row. The level's number is centred 10 left of the badge's middle.
            return {
                {.path = "modalCoinBg", .at = badge, .shown = Size{1.5f * visible.width, 1.5f * visible.width}},
                {.path = "lblMessage",
                 .at = landscape ? Vec2{480, 465} : Vec2{270, 824},
                 .color = kPaleYellow,
                 .globalZ = 10002,
                 .fontSize = 40,
                 .text = "Congratulations! Now, you have reached next level. ",
                 .width = visible.width},
                {.path = "imgmodalLevel",
                 .at = badge,
                 .shown = Size{270, 270},
                 .globalZ = 10001,
                 .picture = "level_icon.png"},
                {.path = "lblLevelM", .at = badge - Vec2{10, 0}, .color = kWhite, .globalZ = 10002, .text = "12"},
                {.path = "modalCoinCoin",
                 .at = Vec2{coinLeft, bonus.y},
                 .shown = Size{amount.height, amount.height},
                 .anchor = Vec2{0, 0.5f},
                 .globalZ = 10001,
                 .picture = "gold.png"},
                {.path = "lblGoldM",
                 .at = Vec2{coinLeft + amount.height + 5, bonus.y},
                 .anchor = Vec2{0, 0.5f},
                 .color = kPaleYellow,
                 .globalZ = 10002,
                 .fontSize = 40,
                 .text = "1.5K"},
                {.path = "lblRewardPlus",
                 .at = bonus + Vec2{0, 100},
                 .anchor = Vec2{0.5f, 1},
                 .color = kPaleYellow,
                 .globalZ = 10002,
                 .fontSize = 40,
                 .text = "Bonus"},
                {.path = "btnOk", .at = Vec2{visible.width / 2, 30}, .shown = Size{250, 80}},
            };
        });
}

}  // namespace
}  // namespace spades::test

/*
 * Checks where the buttons, plates and captions around the table stand, upright and wide, in team
 * and solo matches. Each test seats a player on a screen of fixed size, lets the table settle and
 * hands a list of expected spots to expectSpots, which looks up each node and compares one anchor
 * point and, where given, the size. Most coordinates are plain numbers for 540 by 960 or 960 by
 * 540; the solo test writes them as distances from the screen's edges, so one list serves both
 * shapes.
 */
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "scenes/table/table_fixture.h"
#include "services/core/localization.h"

namespace spades::test {
namespace {

using namespace engine;

/// Where a node of the table's frame stands: the point of it at `anchor` (fractions of its size), and its size when
/// it is scaled to one. A node without a name is named by its text.
struct Spot {
    // Serves as the node's name first and, if no node has it, as the localization key of the text
    // to look for, as with BTN_HINT.
    const char* name;
    Vec2 anchor;
    Vec2 at;
    // Left out for the text labels, so that only their position is checked.
    std::optional<Size> size = std::nullopt;
};

// Fractions count from the lower left corner, so y = 0 is the bottom edge and y = 1 the top.
constexpr Vec2 kBottom{0.5, 0};
constexpr Vec2 kBottomLeft{0, 0};
constexpr Vec2 kBottomRight{1, 0};
constexpr Vec2 kTop{0.5, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kMiddle{0.5, 0.5};

void expectSpots(const Seated& game, const std::vector<Spot>& spots) {
    for (const Spot& spot : spots) {
        const Node* node = game.find(spot.name);
        if (!node) node = game.findText(localize(spot.name));
        // ASSERT leaves only this function: the spots after a missing node go unchecked, and the
        // calling test carries on.
        ASSERT_TRUE(node) << spot.name;
        // Unturned, since the video button's glow spins about its middle.
        const Size size = node->scaledSize();
        // A turn about the middle leaves the middle where it is but widens the bounds: a 73 point
        // square turned by 45 degrees spans about 103. So the middle is taken from the bounds and
        // the size from the node.
        const Rect area = Rect::around(Harness::screenBounds(*node).middle(), size);
        // For the upright exit button the area starts at (15, 379.2) and is 65 wide; the bottom
        // anchor gives x = 15 + 0.5 x 65 = 47.5 and y = 379.2.
        const Vec2 at = area.origin + Vec2{spot.anchor.x * size.width, spot.anchor.y * size.height};
        EXPECT_NEAR(at.x, spot.at.x, 0.05) << spot.name;
        EXPECT_NEAR(at.y, spot.at.y, 0.05) << spot.name;
        if (spot.size) {
            EXPECT_NEAR(size.width, spot.size->width, 0.05) << spot.name;
            EXPECT_NEAR(size.height, spot.size->height, 0.05) << spot.name;
        }
    }
}

// On a 540 by 960 screen the row of buttons stands at 0.395 H = 379.2, the rail at 0.375 H = 360.
TEST(TableFrame, StandsInARowAboveTheHandUpright) {
    // The stake of 375 makes the prize 1500, which the bet plate must shorten to "1.5K".
    Seated game({{"hintmode", 3}, {"bid", 375}}, {.frameSize = kPortrait});
    // The hint's caption shows on the human's turn.
    ASSERT_TRUE(game.player.playUntil(Prompt::card));
    game.settle();
    const Size button{65, 65};
    // The buttons do not share one exact height: against the row at 379.2, settings stands 6
    // lower, score 3 higher and played cards 5 lower. The hint button stands 95 above the score
    // button. The panel is 1.3 times as wide as the screen, 702 for 540, and so overlaps both
    // sides.
    expectSpots(game, {
                          // clang-format off
        {"background",           kBottom,      {270, 0},       Size{540, 960}},
        {"backgroundFront",      kBottom,      {270, 0},       Size{540, 960}},
        {"imgPanel",             kBottom,      {270, 360},     Size{702, 110}},
        {"backgroundAltSprite",  kTop,         {270, 420},     Size{540, 459.92}},
        {"exitButton",           kBottom,      {47.5, 379.2},  button},
        {"settingsButton",       kBottom,      {122.5, 373.2}, button},
        {"scoreButton",          kBottom,      {492.5, 382.2}, button},
        {"hintButton",           kBottom,      {492.5, 477.2}, button},
        {"BTN_HINT",             kTop,         {492.5, 482.2}},
        {"playedCardsButton",    kBottom,      {417.5, 374.2}, button},
        {"watchVideoGlow",       kMiddle,      {417.5, 407.2}, Size{73, 73}},
        {"watchVideoButton",     kBottom,      {417.5, 379.2}, Size{60, 60}},
        {"lblScorePartCaption",  kBottom,      {72.5, 928}},
        {"imgScorePart",         kBottomLeft,  {10, 880},      Size{125, 76}},
        {"lblScorePart",         kBottom,      {72.5, 900}},
        {"roundNumberLabel",     kBottom,      {72.5, 880}},
        {"lblTotalScore",        kBottom,      {72.5, 848}},
        {"imgTotalScore",        kBottomLeft,  {10, 810},      Size{125, 60}},
        {"imgTotalScoreBlueTeam",kBottomLeft,  {17.5, 817},    Size{55, 28}},
        {"imgTotalScoreRedTeam", kBottomRight, {127.5, 817},   Size{55, 28}},
        {"lblTotalScoreBlueTeam",kBottom,      {45, 823}},
        {"lblTotalScoreRedTeam", kBottom,      {100, 823}},
        {"lblTotalBags",         kBottom,      {467.5, 848}},
        {"imgTotalBags",         kBottomRight, {530, 810},     Size{125, 60}},
        {"imgTotalBagsBlueTeam", kBottomLeft,  {412.5, 817},   Size{55, 28}},
        {"imgTotalBagsRedTeam",  kBottomRight, {522.5, 817},   Size{55, 28}},
        {"lblTotalBagsBlueTeam", kBottom,      {440, 823}},
        {"lblTotalBagsRedTeam",  kBottom,      {495, 823}},
        {"lblBetPartCaption",    kBottom,      {467.5, 928}},
        {"imgBetPart",           kTopRight,    {530, 956.7},   Size{125, 63}},
        {"lblBetPart",           kBottom,      {450, 900}},
        {"imgCoin",              kMiddle,      {500, 913},     Size{20, 20}},
                          // clang-format on
                      });
    // Four times the stake is to be won; the target is the losing score.
    EXPECT_EQ(game.textOf("lblBetPart"), "1.5K");
    // No losing_score is passed in this test, so 500 is the target a seated game has without one.
    EXPECT_EQ(game.textOf("lblScorePart"), "500");
}

TEST(TableFrame, StandsInTheLowerCornersWhenWide) {
    Seated game({{"hintmode", 3}}, {.frameSize = kLandscape});
    // As in the upright test, the hint's caption is on screen only once a card is awaited from the
    // human.
    ASSERT_TRUE(game.player.playUntil(Prompt::card));
    game.settle();
    const Size button{65, 65};
    // Here exit and settings are stacked on the left, 80 apart, and hint stands beside score, 75
    // to its left, where upright it stands above. The plates hang from the top edge as they do
    // upright but 7 points closer to it: the total score starts 143 below the top instead of 150.
    expectSpots(game, {
                          // clang-format off
        {"background",           kBottom,      {480, 0},       Size{960, 540}},
        {"imgPanel",             kBottom,      {480, 0},       Size{1248, 110}},
        {"backgroundAltSprite",  kTop,         {480, 30},      Size{960, 70}},
        {"exitButton",           kBottom,      {40, 24},       button},
        {"settingsButton",       kBottom,      {40, 104},      button},
        {"scoreButton",          kBottom,      {920, 110},     button},
        {"hintButton",           kBottom,      {845, 110},     button},
        {"BTN_HINT",             kTop,         {845, 115}},
        {"playedCardsButton",    kBottom,      {920, 28},      button},
        {"watchVideoGlow",       kMiddle,      {920, 59},      Size{73, 73}},
        {"watchVideoButton",     kBottom,      {920, 31},      Size{60, 60}},
        {"lblTotalScore",        kBottom,      {72.5, 435}},
        {"imgTotalScore",        kBottomLeft,  {10, 397},      Size{125, 60}},
        {"imgTotalScoreBlueTeam",kBottomLeft,  {17.5, 404},    Size{55, 28}},
        {"lblTotalScoreRedTeam", kBottom,      {100, 409}},
        {"imgTotalBags",         kBottomRight, {950, 397},     Size{125, 60}},
        {"lblTotalBagsBlueTeam", kBottom,      {860, 409}},
        {"imgBetPart",           kTopRight,    {950, 536.7},   Size{125, 63}},
                          // clang-format on
                      });
}

// A solo match adds a second row of plates, 28 lower, and makes the pictures deeper.
TEST(TableFrame, GivesEachSeatOfASoloMatchItsOwnPlate) {
    for (const Size screen : {kPortrait, kLandscape}) {
        // isSingleMode is what makes the match solo; the other settings stay as Seated has them.
        Seated game({{"isSingleMode", 1}}, {.frameSize = screen});
        game.settle();
        const bool wide = screen.isLandscape();
        const float H = screen.height;
        const float W = screen.width;
        // Upright plates hang 7 points lower than wide ones, and their labels sit 6 instead of 5
        // above the plate's lower edge. Both differences also hold for the first row in the tests
        // above.
        const float lift = wide ? 0 : 7;
        const float label = wide ? 5 : 6;
        // The pictures grow downward and keep their top edge: upright, 960 - 178 + 88 = 870, the
        // same as 810 + 60 in a team match; wide, 540 - 168 + 85 = 457, the same as 397 + 60. The
        // second row at 960 - 171 = 789 is 28 below the first at 817.
        expectSpots(game,
                    {
                        // clang-format off
            {"imgTotalScore",            kBottomLeft,  {10, H - (wide ? 168 : 178)},     Size{125, wide ? 85.0f : 88.0f}},
            {"imgTotalBags",             kBottomRight, {W - 10, H - (wide ? 171 : 178)}, Size{125, 88}},
            {"imgTotalScoreOrangeTeam",  kBottomLeft,  {17.5, H - 164 - lift},           Size{55, 28}},
            {"imgTotalScoreGreenTeam",   kBottomRight, {127.5, H - 164 - lift},          Size{55, 28}},
            {"lblTotalScoreOrangeTeam",  kBottom,      {45, H - 164 - lift + label}},
            {"lblTotalScoreGreenTeam",   kBottom,      {100, H - 164 - lift + label}},
            {"imgTotalBagsOrangeTeam",   kBottomLeft,  {W - 127.5, H - 164 - lift},      Size{55, 28}},
            {"lblTotalBagsGreenTeam",    kBottom,      {W - 45, H - 164 - lift + label}},
                        // clang-format on
                    });
        // Each seat's box wears the colour of its plate in the corners.
        const std::array colors{"red", "orange", "green", "blue"};
        // The colours are listed in seat order, so the seat number is the index. The check
        // compares the picture's file name, not what is drawn.
        for (const int seat : kAllSeats) {
            EXPECT_EQ(game.find<Sprite>("playerBox" + std::to_string(seat) + "/pbx_imgScore")->pictureName().name,
                      std::string("profile_score_") + colors.at(seat) + ".png");
        }
    }
}

}  // namespace
}  // namespace spades::test

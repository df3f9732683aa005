/*
 * Checks the table's arithmetic without starting a game: boxes, thrown cards, bid buttons and the
 * fan of cards follow from a TableGeometry built from nothing but a screen size, and the timings
 * from the speed option. Most cases compare an upright and a wide screen of fixed size with exact
 * numbers, and further sizes probe the points where a rule changes. A change to one measure can
 * shift several tests, since the bid area hangs from the boxes and the buttons stand in the bid
 * area.
 */
#include <gmock/gmock.h>

#include "scenes/table/bid_panel.h"
#include "scenes/table/fan_layout.h"
#include "scenes/table/table_speed.h"

namespace spades {
namespace {

using engine::Vec2;

constexpr TableGeometry kUpright{{540, 960}};
constexpr TableGeometry kWide{{960, 540}};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // Compares by distance, so the errors in x and y together must stay below 0.1.
    return (arg - Vec2{x, y}).length() < 0.1f;
}

// Upright boxes are 90 by 170. The top one is centred, (540 - 90) / 2 = 225, and ends 4 below the
// screen's edge, 960 - 170 - 4 = 786. The human's stands at 0.375 of the height, 360.
TEST(TableGeometry, PlacesTheBoxes) {
    EXPECT_THAT(kUpright.box(kLeftSeat).origin, IsAt(2, 587));
    EXPECT_THAT(kUpright.box(kTopSeat).origin, IsAt(225, 786));
    EXPECT_THAT(kUpright.box(kRightSeat).origin, IsAt(443, 587));
    EXPECT_THAT(kUpright.box(kHumanSeat).origin, IsAt(225, 360));
    EXPECT_THAT(kWide.box(kLeftSeat).origin, IsAt(10, 280));
    EXPECT_THAT(kWide.box(kTopSeat).origin, IsAt(390, 446));
    EXPECT_THAT(kWide.box(kRightSeat).origin, IsAt(770, 280));
    EXPECT_THAT(kWide.box(kHumanSeat).origin, IsAt(390, 115));
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ((TableGeometry{{600, 600}}.box(kTopSeat).size), (engine::Size{90, 170})) << "a square is portrait";
}

// In the large-screen cases 105.6 is 0.4 of the 264 passed in. At 720 wide the middle is 360, the
// inner edge of the left card reaches 370, and its position is therefore 264.4.
TEST(TableGeometry, ThrownCardsCloseUpOnALargeScreen) {
    EXPECT_THAT(kUpright.findCardThrowPosition(kLeftSeat, 264, 0), IsAt(198.6, 662));
    EXPECT_THAT(kUpright.findCardThrowPosition(kHumanSeat, 264, 0.5f), IsAt(270, 610.6));
    EXPECT_THAT(kWide.findCardThrowPosition(kRightSeat, 264, 0), IsAt(589.2, 327.5));
    EXPECT_THAT(kWide.findCardThrowPosition(kTopSeat, 264, 1), IsAt(480, 365.4));

    // The inner edges of the side cards then reach ten points past the middle.
    EXPECT_NEAR((TableGeometry{{720, 960}}.findCardThrowPosition(kLeftSeat, 264, 0).x), 370 - 105.6, 0.1);
    EXPECT_NEAR((TableGeometry{{540, 1400}}.findCardThrowPosition(kTopSeat, 264, 0).y), 980 + 15 + 105.6, 0.1);
}

TEST(TableGeometry, MeasuresTheBidArea) {
    // Upright the area takes 0.65 of the width, 351 of 540. Wide it stays at 340 whether the
    // screen is 960 or 1200 across.
    EXPECT_FLOAT_EQ(kUpright.findPassCardsLocations().width, 351);
    EXPECT_FLOAT_EQ(kWide.findPassCardsLocations().width, 340);
    EXPECT_FLOAT_EQ((TableGeometry{{1200, 540}}.findPassCardsLocations().width), 340);

    // In a tight area the upper edge of the first cell hangs 20 below the top box. The area is
    // centred, hence left = (540 - 351) / 2 = 94.5.
    const PassCardsLocations tight = kUpright.findPassCardsLocations();
    EXPECT_FLOAT_EQ(tight.bottom + tight.cellHeight, 786 - 20);
    EXPECT_FLOAT_EQ(tight.left, 94.5);
    EXPECT_FLOAT_EQ(kWide.findPassCardsLocations().left, 310);
    // At 1030 high the boxes leave 299.75 between them, short of the 173.5 + 130 that a roomy area needs.
    const PassCardsLocations almost = TableGeometry{{540, 1030}}.findPassCardsLocations();
    EXPECT_FLOAT_EQ(almost.bottom + almost.cellHeight, 1030 - 170 - 4 - 20);
    const TableGeometry tall{{540, 1170}};
    const PassCardsLocations roomy = tall.findPassCardsLocations();
    // At 1170 high the human's box ends at 608.75 and the top box starts at 996, a gap of 387.25,
    // which is roomy. Its middle is 802.375, so the middle of the first cell lies at 847.375.
    const float gapMiddle = (tall.box(kHumanSeat).top() + tall.box(kTopSeat).bottom()) / 2;
    EXPECT_FLOAT_EQ(roomy.bottom + roomy.cellHeight / 2, gapMiddle + 45);
}

TEST(TableGeometry, BidButtonsStandInFourColumnsOrFive) {
    // Upright, bid 8 ends the second row of four: three columns of 84 right of bid 1 and one row
    // of 82.5 below it. The nil button has a wide area of its own instead of a cell in this grid.
    EXPECT_THAT(bidButtonArea(kUpright, 1).origin, IsAt(100.5, 696));
    EXPECT_THAT(bidButtonArea(kUpright, 1, true).origin, IsAt(100.5, 689));
    EXPECT_THAT(bidButtonArea(kUpright, 8).origin, IsAt(352.5, 613.5));
    EXPECT_THAT(bidButtonArea(kUpright, kNil).origin, IsAt(187, 451.5));
    EXPECT_THAT(bidButtonArea(kWide, 5).origin, IsAt(603, 326));
    EXPECT_THAT(bidButtonArea(kWide, kNil).origin, IsAt(521.5, 164));
    EXPECT_EQ(bidButtonArea(kWide, kNil).size, (engine::Size{165, 75}));
    EXPECT_EQ(bidButtonArea(kUpright, kNil).size, (engine::Size{241, 75}));
}

TEST(Fan, IsDealtInTwoRowsOrOne) {
    // Upright, cards 0 to 6 form the upper row and 7 to 12 the lower. Both turn in steps of 5
    // degrees about 357.5, and the angles run on past 360 instead of wrapping to zero. The lower
    // row has the higher z and so covers the upper.
    const std::vector<FanSpot> two = dealtFan(kUpright, {});
    EXPECT_FLOAT_EQ(two[0].rotation, 342.5f);
    EXPECT_FLOAT_EQ(two[6].rotation, 372.5f);
    EXPECT_FLOAT_EQ(two[7].rotation, 345);
    EXPECT_FLOAT_EQ(two[12].rotation, 370);
    // At 960 high the human's box stands at 360 and pushes the upper row down to 211.5; with more
    // room the row keeps to 220.
    EXPECT_THAT(two[0].position, IsAt(115.45, 211.5));
    EXPECT_FLOAT_EQ(two[3].position.y, 222);
    EXPECT_FLOAT_EQ(two[9].position.y, two[10].position.y) << "an even row has a flat top";
    EXPECT_FLOAT_EQ(two[12].position.y, 50);
    EXPECT_FLOAT_EQ(dealtFan(TableGeometry{{540, 1020}}, {})[0].position.y, 220) << "a box at 382.5 leaves the row be";
    EXPECT_EQ(two[6].z, 18);
    EXPECT_EQ(two[7].z, 26);

    const std::vector<FanSpot> one = dealtFan(kWide, {});
    EXPECT_NEAR(one[0].rotation, 351.33, 0.01);
    EXPECT_NEAR(one[1].rotation - one[0].rotation, 1.333, 0.001);
    EXPECT_THAT(one[0].position, IsAt(200.6, -32));
    EXPECT_FLOAT_EQ(findWith(13, kWide, 1, true), 770);
    EXPECT_FLOAT_EQ(findWith(7, kUpright, 1, true), 432);
    // Half-size cards fit without squeezing; the upright one reaches as far as its neighbour.
    EXPECT_NEAR(findWith(7, kUpright, 2, true), 474.148, 0.01);
}

TEST(Fan, ClosesEachRowByItselfWhateverThePicturesSize) {
    // Cards 1 and 5 remain in the upper row, and 8, 9 and 12 in the lower. Centred on 357.5 in
    // steps of 5, two cards start at 355 and three at 352.5.
    const std::vector<int> left{1, 5, 8, 9, 12};
    const std::vector<FanSpot> spots = closedFan(kUpright, {}, left);
    // Must stop the test on a mismatch, since the indexing below is unchecked.
    ASSERT_EQ(spots.size(), left.size());
    EXPECT_FLOAT_EQ(spots[0].rotation, 355);
    EXPECT_FLOAT_EQ(spots[1].position.y, 211.5f);
    EXPECT_FLOAT_EQ(spots[2].rotation, 352.5f);
    EXPECT_FLOAT_EQ(spots[2].position.y, 50);
    EXPECT_TRUE(closedFan(kWide, {}, {}).empty());
    // The arc of a closed row keeps the size of the full row: 4 x 7 / 4 for three cards of the upper row.
    const std::vector<FanSpot> three = closedFan(kUpright, {}, {0, 1, 2});
    EXPECT_FLOAT_EQ(three[1].position.y - three[0].position.y, 7);
    EXPECT_FLOAT_EQ(three[2].position.y, three[0].position.y);

    // A 352 by 528 picture at scale 0.5 is drawn 176 by 264 and must land where the default
    // picture does.
    EXPECT_THAT(dealtFan(kWide, {{352, 528}, 0.5f})[0].position, IsAt(200.6, -32));
}

TEST(TableSpeed, FollowsTheGameSpeedOptionStepByStep) {
    // The columns do not fall steadily: trickDelay goes 1.0, 0.3, 0.1, 0.7, 0.5 from speed 3 to 7.
    // Each speed is thus a set of its own and cannot be worked out from its neighbours.
    const struct {
        int speed;
        float trickDelay, botBidDelay, throwTime, collectPause, collectTime, firstThought, lastThought;
    } cases[] = {
        // clang-format off
        {2, 1.0f, 0.7f, 0.4f,  1.0f, 0.48f,  1.6f, 0.64f},
        {3, 1.0f, 0.7f, 0.4f,  1.0f, 0.48f,  1.6f, 0.64f},
        {4, 0.3f, 0.7f, 0.33f, 0.2f, 0.384f, 1.4f, 0.44f},
        {5, 0.1f, 0.7f, 0.35f, 0.6f, 0.4f,   0.4f, 0.4f},
        {6, 0.7f, 0.7f, 0.45f, 0.5f, 0.4f,   0,    0},
        {7, 0.5f, 0.4f, 0.4f,  0.3f, 0.15f,  0,    0},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        const TableSpeed speed = TableSpeed::of(c.speed);
        EXPECT_FLOAT_EQ(speed.trickDelay, c.trickDelay);
        EXPECT_FLOAT_EQ(speed.botBidDelay, c.botBidDelay);
        EXPECT_FLOAT_EQ(speed.throwTime, c.throwTime);
        EXPECT_FLOAT_EQ(speed.collectPause, c.collectPause);
        EXPECT_FLOAT_EQ(speed.collectTime, c.collectTime);
        EXPECT_FLOAT_EQ(speed.thinkingTime(0, 1), c.firstThought);
        EXPECT_FLOAT_EQ(speed.thinkingTime(12, 1), c.lastThought);
    }
}

TEST(TableSpeed, ComputerPlayersThinkLessAsTheHandRunsOut) {
    // The second argument is the draw, from 0 to 1. At speed 3 the range shrinks from 1.0 to 1.6
    // at the start to 0.52 to 0.64 at the end. Speed 5 stays at 0.4, and speed 6 does not think at
    // all.
    EXPECT_FLOAT_EQ(TableSpeed::of(3).thinkingTime(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(TableSpeed::of(3).thinkingTime(0, 1), 1.6f);
    EXPECT_FLOAT_EQ(TableSpeed::of(3).thinkingTime(12, 0), 0.52f);
    EXPECT_FLOAT_EQ(TableSpeed::of(3).thinkingTime(12, 1), 0.64f);
    EXPECT_FLOAT_EQ(TableSpeed::of(5).thinkingTime(12, 1), 0.4f);
    EXPECT_FLOAT_EQ(TableSpeed::of(6).thinkingTime(3, 0.5f), 0);
}

}  // namespace
}  // namespace spades

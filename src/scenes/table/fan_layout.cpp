/*
 * Turns the places of the held cards into positions, rotations and drawing orders for an arched
 * hand. dealtFan and closedFan both go through fanOf, which asks rowsOf for the rows, shares the
 * places out among them and lets addRow lay out each row from left to right. findWith sets how
 * tightly a row is packed. Nothing is kept between calls.
 */
#include "scenes/table/fan_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/seats.h"

namespace spades {

namespace {

using engine::Size;

constexpr float kDegree = std::numbers::pi_v<float> / 180;
constexpr float kUpright = 360;

struct Row {
    int firstPlace;
    int capacity;
    float baseline;
    /// Added to a card's place in the deal.
    int z;
};

float angleStep(const TableGeometry& table) {
    return table.isLandscape() ? 1.333f : 5.0f;
}

std::vector<Row> rowsOf(const TableGeometry& table, float cardHeight) {
    const float boxY = table.box(kHumanSeat).bottom();
    if (table.isLandscape()) return {{0, kTricksPerHand, boxY - 15 - kTableCardSize.height / 2, 5}};

    // On a squat screen the upper row gives way to the human's box.
    const bool cramped = boxY < 220 + cardHeight / 2 + 25;
    // Moves the row down by half the shortfall: a box 20 below the needed height gives a drop of
    // 10 and a baseline of 210.
    const float drop = cramped ? std::abs(boxY - (220 + kTableCardSize.height / 2 + 25)) / 2 : 0;
    return {{0, 7, 220 - drop, 12}, {7, 6, 50, 19}};
}

/// How far from its middle a card reaches when it is turned to `angle`.
float reach(Size card, float angle) {
    // Measured from 270, where the result is half the card's width; at 360 it is half the height.
    const float corner = std::atan(card.width / card.height) + std::abs(angle - 270) * kDegree;
    return std::sin(corner) * std::hypot(card.width, card.height) / 2;
}

/// `dealt` leaves out the offset by which a closed row in landscape leans to the right.
void addRow(std::vector<FanSpot>& spots, const TableGeometry& table, FanCard card, const Row& row,
            const std::vector<int>& places, bool dealt) {
    const int count = static_cast<int>(places.size());
    // findWith divides by the count, so an empty row has to stop here.
    if (count == 0) return;
    const auto cards = static_cast<float>(count);

    float angle = kUpright - cards * angleStep(table) / 2;
    const float share = findWith(count, table, card.scale, false);
    const float firstReach = reach(card.size, angle);
    const float spacing = firstReach * share;
    const float offset = dealt && table.isLandscape() ? 0 : (firstReach - card.size.width / 2) * share / 2;
    const float lead = table.isLandscape() ? 70 : spacing;
    const float rise = 4 * static_cast<float>(row.capacity) / (cards + 1);

    engine::Vec2 at{(table.screen.width - cards * spacing + offset + lead) / 2, row.baseline};
    for (int i = 0; i < count; ++i) {
        spots.push_back({at, angle, row.z + places[i]});
        at.x += spacing;
        // The steps up and down mirror each other: seven cards in a row of seven climb by 3.5 each
        // to 10.5 at the fourth, and with an even count the two middle cards share the top.
        if (i < (count - 1) / 2) at.y += rise;
        if (i >= count / 2) at.y -= rise;
        angle += angleStep(table);
    }
}

// Spots come back row by row, so ascending places keep their order and callers can pair spots with
// places by index.
std::vector<FanSpot> fanOf(const TableGeometry& table, FanCard card, const std::vector<int>& places, bool dealt) {
    std::vector<FanSpot> spots;
    for (const Row& row : rowsOf(table, dealt ? card.size.height * card.scale : kTableCardSize.height)) {
        std::vector<int> inRow;
        std::ranges::copy_if(places, std::back_inserter(inRow), [&](int place) {
            return place >= row.firstPlace && place < row.firstPlace + row.capacity;
        });
        addRow(spots, table, card, row, inRow, dealt);
    }
    return spots;
}

}  // namespace

float findWith(int count, const TableGeometry& table, float cardScale, bool wholeWidth) {
    const Size card = kTableCardSize / cardScale;
    const int upright = count / 2;
    float natural = 0;
    float last = card.width;
    for (int i = 0; i < count; ++i) {
        if (i != upright) last = reach(card, kUpright + static_cast<float>(i - upright) * angleStep(table));
        if (i == 0) natural += (last - card.width / 2) / 2;
        natural += last;
    }
    const float room = table.screen.width - (table.isLandscape() ? 190.0f : 0.0f);
    const float squeezed = table.isLandscape() ? room : 0.8f * room;
    // In portrait a row that is too wide drops to 80% of the room: on a screen 400 wide, 390 stays
    // 390 but 410 becomes 320.
    const float used = natural <= room ? natural : squeezed;
    return wholeWidth ? used : used / static_cast<float>(count) / card.width;
}

std::vector<FanSpot> dealtFan(const TableGeometry& table, FanCard card) {
    return fanOf(table, card, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true);
}

std::vector<FanSpot> closedFan(const TableGeometry& table, FanCard card, const std::vector<int>& places) {
    return fanOf(table, card, places, false);
}

}  // namespace spades

/*
 * Works out positions from the screen's size, with y counting upwards. `box` is the base: the
 * spots for cards, the bidding area and the arrows are derived from the player boxes, so moving a
 * box moves them too. The tables list the seats as left, top, right and human, and `at` throws for
 * any other index.
 */
#include "scenes/table/table_geometry.h"

#include "model/seats.h"
#include "views/player_box.h"

namespace spades {

using engine::Rect;
using engine::Size;
using engine::Vec2;

Rect TableGeometry::box(int seat) const {
    const auto [W, H] = screen;
    const Size size = playerBoxSize(isLandscape());
    const auto [w, h] = size;
    // clang-format off
    const std::array<Vec2, kSeats> corners{
        pick({10,            H / 2 - h / 2 + 55}, {2,             0.7 * H - h / 2}),
        pick({W / 2 - w / 2, H - h - 4},          {W / 2 - w / 2, H - h - 4}),
        pick({W - 10 - w,    H / 2 - h / 2 + 55}, {W - w - 7,     0.7 * H - h / 2}),
        pick({W / 2 - w / 2, 115},                {W / 2 - w / 2, 0.375 * H}),
    };
    // clang-format on
    return {corners.at(seat), size};
}

Vec2 TableGeometry::findCardThrowPosition(int seat, float cardHeight, float jitter) const {
    const auto [W, H] = screen;
    const Rect left = box(kLeftSeat);
    const Rect top = box(kTopSeat);
    const Rect right = box(kRightSeat);
    const Rect human = box(kHumanSeat);
    // The side seats' cards lie crosswise, so the card's height counts on both axes.
    const float thrown = kThrownCardScale * cardHeight;
    const float half = thrown / 2;

    // In portrait the cards are pushed towards the middle until they overlap.
    const float reachIn = left.right() + 1 + thrown;
    // If the side cards would stop short of the centre line, both move until they pass it by 10.
    // With W = 640, the left box ending at 100 and cards 211.2 long, the reach is 312.2 and the
    // shift 17.8, so the left card ends at 330.
    const float inward = reachIn < W / 2 ? W / 2 - reachIn + 10 : 0;
    const float reachDown = top.bottom() - thrown;
    // The same for the upper card, whose lower edge ends up 15 above the middle of the side boxes;
    // the human's card rises by as much.
    const float downward = reachDown > left.middle().y ? reachDown - left.middle().y + 10 : 0;

    const float aside = 30 + 0.3f * cardHeight;
    // Halfway between the lower edge of the human's box and the top of the screen.
    const float sideY = H / 2 + human.bottom() / 2;
    // Jitter counts in portrait only. It moves the upper and lower cards by up to 10 either way,
    // and the side cards up by at most 11.
    const float x = W / 2 - 10 + 20 * jitter;
    const float y = left.middle().y + 11 * jitter;
    // clang-format off
    const std::array<Vec2, kSeats> spots{
        pick({W / 2 - aside, sideY},                    {left.right() + 1 + half + inward, y - 10}),
        pick({W / 2,         top.bottom() + 25 - half}, {x,                                top.bottom() + 25 - half - downward}),
        pick({W / 2 + aside, sideY},                    {right.left() - 1 - half - inward, y - 1}),
        pick({W / 2,         human.top() - 25 + half},  {x,                                human.top() - 25 + half + downward}),
    };
    // clang-format on
    return spots.at(seat);
}

Vec2 TableGeometry::behind(int seat) const {
    const auto [W, H] = screen;
    const float y = middle().y;
    // Each point is 50 beyond its edge of the screen.
    return std::array<Vec2, kSeats>{{{-50, y}, {W / 2, H + 50}, {W + 50, y}, {W / 2, -50}}}.at(seat);
}

PassCardsLocations TableGeometry::findPassCardsLocations() const {
    const Rect left = box(kLeftSeat);
    const float ceiling = box(kTopSeat).bottom();
    const float floor = box(kHumanSeat).top();

    PassCardsLocations area;
    area.width =
        isLandscape() ? screen.height - 2 * left.left() - 2 * left.size.height : box(kRightSeat).left() - left.right();
    area.cellWidth = (area.width - 4) / 3;
    area.cellHeight = area.cellWidth * kTableCardSize.height / kTableCardSize.width;
    // A width of 304 gives cells of 100 by 150, which need a gap above 280 to be centred, 45 above
    // the middle. Between 300 and 700 their bottom is at 470; between 450 and 700 they hang 20
    // below the upper box instead, at 530.
    const bool roomy = ceiling - floor > area.cellHeight + 130;
    area.bottom = roomy ? (floor + ceiling) / 2 + 45 - area.cellHeight / 2 : ceiling - 20 - area.cellHeight;
    area.left = screen.width / 2 - 1.5f * area.cellWidth - 2;
    return area;
}

Vec2 TableGeometry::turnIndicator(int seat) const {
    const PassCardsLocations area = findPassCardsLocations();
    const Rect left = box(kLeftSeat);
    const float x = screen.width / 2;
    // Measured from the centre line: an area 304 wide puts the side arrows 152 + 1 + 10 = 163 out,
    // and 193 in landscape.
    const float aside = area.width / 2 + area.margin + 10;
    const float avatarY = left.top() - kAvatarSide / 2 - kPlayerBoxLabelSize.height / 2;
    const float above = area.bottom + area.cellHeight + 14.153845f;
    // clang-format off
    const std::array<Vec2, kSeats> spots{
        pick({x - aside - 30, left.middle().y},           {x - aside, avatarY}),
        pick({x,              above},                     {x,         above}),
        pick({x + aside + 30, left.middle().y},           {x + aside, avatarY}),
        pick({x,              area.bottom - 103.153845f}, {x,         area.bottom - 168.153845f}),
    };
    // clang-format on
    return spots.at(seat);
}

}  // namespace spades

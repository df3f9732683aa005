/*
 * Checks the tile grids against worked-out numbers: tile width, scroll length, window, and the
 * places of the first and fourth tiles. Then it makes sure that the last tile lies within the
 * scrolled content on various screens.
 */
#include "views/grid_layout.h"

#include <gtest/gtest.h>

namespace spades {
namespace {

using namespace engine;

// Upright screens have two columns and scroll up and down; wide ones have two rows and scroll
// sideways. The fourth tile is therefore one row and one column from the first, and shows both
// distances. Rooms on 540 points leave three gaps of 13.33 around two tiles of 250, so the first
// middle is at 138.33.
TEST(GridLayout, PlacesTheTilesOfBothGridsInBothOrientations) {
    const struct {
        const char* what;
        GridLayout layout;
        float tileWidth;
        int length;
        Rect window;
        Vec2 first;
        Vec2 fourth;
    } cases[] = {
        // clang-format off
        {"rooms, portrait",   {kRoomGrid, {540, 960}, 24}, 250,     2312, {{0, 110}, {540, 780}},  {138.33, 2219},    {401.67, 2026.33}},
        {"rooms, landscape",  {kRoomGrid, {960, 540}, 24}, 271.08f, 3413, {{60, 110}, {840, 380}}, {135.54, 443.33},  {419.96, 256.67}},
        {"frames, portrait",  {kShopGrid, {540, 960}, 32}, 150,     4400, {{0, 110}, {540, 760}},  {155, 4292.5},     {385, 4047.5}},
        {"frames, landscape", {kShopGrid, {960, 540}, 32}, 127.5f,  2344, {{60, 110}, {840, 360}}, {63.75, 447.625},  {210.25, 272.375}},
        {"faces, portrait",   {kShopGrid, {540, 960}, 5},  150,     825,  {{0, 110}, {540, 760}},  {155, 717.5},      {385, 472.5}},
        {"faces, tablet",     {kShopGrid, {720, 960}, 5},  210,     1119, {{0, 110}, {720, 760}},  {205, 972.5},      {515, 629.5}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.layout.shownSize().width, c.tileWidth, 0.01);
        EXPECT_EQ(c.layout.findScrollSize(), c.length);
        EXPECT_EQ(c.layout.window(), c.window);
        // The table is rounded to hundredths, hence the tolerance.
        EXPECT_LT((c.layout.placeOf(0) - c.first).length(), 0.02);
        EXPECT_LT((c.layout.placeOf(3) - c.fourth).length(), 0.02);
    }
}

TEST(GridLayout, TheLastTileCanBeScrolledIntoViewOnAnyScreen) {
    // The last two screens are a point off square, one on each side of the change of orientation.
    for (const Size screen : {Size{540, 1170}, {1170, 540}, {720, 960}, {960, 720}, {960, 959}, {959, 960}}) {
        for (const auto& [style, count] : {std::pair{kRoomGrid, 24}, {kShopGrid, 32}, {kShopGrid, 5}}) {
            const GridLayout layout(style, screen, count);
            const Rect last = Rect::around(layout.placeOf(count - 1), layout.shownSize());
            // The whole tile must fit, not just its middle; one point is allowed for rounding.
            EXPECT_TRUE((Rect{{}, layout.contentSize()}.grown(1).encloses(last)))
                << count << " tiles at " << screen.width << "x" << screen.height;
        }
    }
}

}  // namespace
}  // namespace spades

/*
 * Checks where the nodes of the main menu are drawn, for each frame size in kLayoutFrames. A table
 * pairs a way of finding a node with a function that derives its expected spot from Places, the
 * measures that several nodes share. For each size a new game is started, placesFor turns its
 * visible size into those measures, and the table is run against it. The gift's button and
 * countdown come last, outside the table, because their place depends on where the player bar is
 * really drawn.
 */
#include <gtest/gtest.h>

#include <functional>

#include "services/core/localization.h"
#include "services/core/timer_operations.h"
#include "support/game/harness.h"
#include "support/game/placement.h"

namespace spades::test {
namespace {

using namespace engine;

/// The room-list tile as it enters, and the free-coins tile from which both are laid out.
constexpr Size kTile = Size{220.39063f, 155} * 1.1f;
// About 278.8 x 196.1. The drawn tiles are scaled from this size, while the gaps around them are
// reckoned from kTile.
constexpr Size kLargeTile = kTile * 1.15f;

// The measures that depend on the visible size and that more than one entry of the table needs.
struct Places {
    float w;
    float h;
    bool landscape;
    /// The middle height of the two tiles, and their drawn size.
    float tileMiddle;
    Size tile;
    // The middles of the tiles across the screen, and below them the middle height of both
    // captions.
    float leftTile;
    float rightTile;
    float tileCaptions;
};

// At 540 x 960 the tiles are drawn at 0.84, about 234.2 x 164.7, with their middles at 135 and 405
// and at height 565 - 162.225 - 170.5 - 15 = 217.275. At 960 x 540 the middle height is 278.
Places placesFor(Size visible) {
    const auto [w, h] = visible;
    // A square screen counts as portrait.
    const bool landscape = w > h;
    Places p{w, h, landscape};
    p.tile = kLargeTile * (landscape ? 0.85f : 0.84f);
    p.tileMiddle = landscape ? h / 2 + 8 : (h / 2 + 85) - 162.225f - kTile.height - 15;
    // Used in landscape alone. At a width of 960 it is (960 - 2 * 242.43) / 4, about 118.8, which
    // puts the tiles' middles at 138.8 and 821.2.
    const float sideGap = (w - 2 * kTile.width) / 4;
    p.leftTile = landscape ? sideGap + 20 : w / 4;
    p.rightTile = landscape ? w - sideGap - 20 : 3 * w / 4;
    // Measured up from the tile's lower edge by 0.183 of its height, so tile and tileMiddle must
    // be set before. At 540 x 960 this gives about 165.1.
    p.tileCaptions = p.tileMiddle - 0.5f * p.tile.height + 0.183f * p.tile.height;
    return p;
}

TEST(MainMenuLayout, PutsEveryNodeWhereItBelongsAtEverySize) {
    // These three return finders instead of nodes, because the table is built once, before any
    // game exists, and then searched in one game after another.
    const auto node = [](const char* name) { return [name](const Harness& game) { return game.find(name); }; };
    const auto picture = [](const char* name) {
        return [name](const Harness& game) { return game.findPicture(name); };
    };
    // The key is translated inside the inner function, so the text is looked up while the game is
    // running.
    const auto text = [](const char* key) {
        return [key](const Harness& game) { return game.findText(localize(key)); };
    };
    // An entry states the measures it fixes. Where just the height is given, as for the logo, {}
    // stands in place of the width.
    const struct {
        const char* what;
        std::function<const Node*(const Harness&)> find;
        std::function<Spot(const Places&)> spot;
    } nodes[] = {
        {"background", node("background"),
         [](const Places& p) {
             return Spot{{p.w / 2, p.h / 2}, p.w, p.h};
         }},
        {"button panel", node("bottomPanel"),
         [](const Places& p) {
             // The panel overlaps the screen by 20 on the left, right and bottom. Its upper edge
             // is at -20 + 130 = 110, where the wheel button begins in landscape.
             return Spot{.at = {-20, -20}, .width = p.w + 40, .height = 130, .anchor = kBottomLeft};
         }},
        {"logo", picture("spades_logo_1.png"),
         [](const Places& p) {
             return Spot{{p.w / 2, p.h - (p.landscape ? 50 : 90)}, {}, p.landscape ? 72 : 90};
         }},
        {"profile button", node("btnProfile"),
         [](const Places& p) {
             return Spot{{p.w - (p.landscape ? 145.8f : 135.8f), 56}, 60, 60};
         }},
        {"profile caption", text("MM_PROFILE_SMALL"),
         [=](const Places& p) {
             return Spot{.at = {p.w - (p.landscape ? 147.8f : 137.8f), 1}, .anchor = kBottomMiddle};
         }},
        {"options button", node("btnSettings"),
         [](const Places& p) {
             return Spot{{p.w - 57.6f, 56}, 60, 60};
         }},
        {"options caption", text("MM_SETTINGS_SMALL"),
         [=](const Places& p) {
             return Spot{.at = {p.w - 57.6f, 1}, .anchor = kBottomMiddle};
         }},
        {"rules button", node("btnRules"),
         [](const Places& p) {
             return Spot{{p.w - 57.6f, p.h - (p.landscape ? 56 : 40)}, 60, 60};
         }},
        {"wheel button", node("btnWheel"),
         [=](const Places& p) {
             return Spot{
                 .at = {0, p.landscape ? 110 : p.h / 4 + 100}, .width = 80, .height = 73.5f, .anchor = kBottomLeft};
         }},
        {"shop button", node("btnShop"),
         [=](const Places& p) {
             return Spot{
                 .at = {p.w, p.landscape ? 112 : p.h / 4 + 102}, .width = 80, .height = 65, .anchor = kBottomRight};
         }},
        {"wheel badge", node("wheelBadge"),
         [](const Places& p) {
             // 51.45 above the lower edge of the wheel button in either orientation, so the two
             // formulas have to change together.
             return Spot{{70, p.landscape ? 161.45f : p.h / 4 + 151.45f}, 40, 40};
         }},
        {"wheel badge's text", [](const Harness& game) { return game.findText("1"); },
         [](const Places& p) {
             return Spot{{70, p.landscape ? 161.45f : p.h / 4 + 151.45f}};
         }},
        {"play-now button", node("btnPlayNow"),
         [](const Places& p) {
             return Spot{{p.w / 2, p.h / 2 + (p.landscape ? 10 : 85)}, p.landscape ? 300 : 360};
         }},
        {"play-now caption", picture("play_now_text_1.png"),
         [](const Places& p) {
             return Spot{{p.w / 2, p.h / 2 - (p.landscape ? 74.4f : 16.205f)}, p.landscape ? 175 : 180};
         }},
        {"room-list button", node("btnRooms"),
         [](const Places& p) {
             return Spot{{p.leftTile, p.tileMiddle}, p.tile.width, p.tile.height};
         }},
        {"room-list caption", picture("select_tables_text_1.png"),
         [](const Places& p) {
             return Spot{{p.leftTile, p.tileCaptions}, {}, 24};
         }},
        {"free-coins button", node("btnFreeCoins"),
         [=](const Places& p) {
             // Anchored at the bottom, hence half a tile lower than the room-list button's spot;
             // the middles of both tiles are level.
             return Spot{.at = {p.rightTile, p.tileMiddle - p.tile.height / 2},
                         .width = p.tile.width,
                         .height = p.tile.height,
                         .anchor = kBottomMiddle};
         }},
        {"free-coins caption", picture("free_gold_text_1.png"),
         [](const Places& p) {
             return Spot{{p.rightTile, p.tileCaptions}, {}, p.landscape ? 32 : 33};
         }},
    };

    for (const Size frameSize : kLayoutFrames) {
        Harness game({.frameSize = frameSize});
        // A free spin, for the wheel's badge, at a level that shows no "1" of its own.
        spinTimer.forceTimeIsUp();
        // Stored before the start, so that the menu opens with this level.
        store().setInt("playerXLevel", 7);
        game.startAsRegular();
        const Places places = placesFor(visibleSize());
        const std::string size =
            testing::PrintToString(visibleSize().width) + " x " + testing::PrintToString(visibleSize().height) + ": ";
        for (const auto& n : nodes) expectDrawnAt(n.find(game), n.spot(places), size + n.what);

        // The gift's button and countdown stand beside the end of the player bar.
        const float barEnd = Harness::screenBounds(*game.find("imgProfileBar")).right();
        // Measured from the bar as drawn. If it ends at 273, the gift stands at 313 in portrait
        // and at 333 in landscape, the values that FollowsTheOrientation expects.
        const float giftX = barEnd + (places.landscape ? 60 : 40);
        expectDrawnAt(game.find("btnGift"), {{giftX, 56}, {}, 70}, size + "gift button");
        expectDrawnAt(game.find("lblGift"), {.at = {giftX, 1}, .anchor = kBottomMiddle}, size + "gift countdown");
    }
}

}  // namespace
}  // namespace spades::test

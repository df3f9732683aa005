/*
 * Draws a shop tile from the current state of its table and plays the light that follows a
 * purchase. createRoom empties the tile and builds it anew, so it can be called as often as the
 * state changes. Two child names tie the code together: lightTheRoom looks for "imgBottom", and
 * the shop screen bounces "lockLabel".
 */
#include "scenes/rewards/market_tile.h"

#include <fmt/format.h>

#include "engine/actions/actions.h"
#include "engine/text/label.h"
#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "views/avatar_pictures.h"
#include "views/text_styles.h"
#include "views/tile_grid.h"

namespace spades {

using namespace engine;

namespace {

void addCaption(Node& tile, const MarketTable& table, int index) {
    // This is about the middle of the bottom bar: in a tile 120 high the bar reaches from 5.5 to
    // 32, and the caption sits at 19.
    const Vec2 middle{tile.size().width / 2, 0.125f * tile.size().height + 4};
    const auto addText = [&tile](std::string text, Vec2 at) {
        return tile.add(label(std::move(text), centered(heavy(20, {30, 73, 4}))), {.name = "caption", .at = at});
    };

    // The chosen item may be owned as well, so this test has to come first.
    if (index == table.chosen()) {
        addText(localize("ACTIVE"), middle);
    } else if (table.isOwned(index)) {
        addText(localize("USE_IT"), middle);
    } else {
        // The shift of 8.5 is half the coin's width and makes room for it. A price 60 wide covers
        // -38.5 to 21.5 from the middle, and the coin follows from 30 to 47.
        const Label* price = addText(moneyFormat::BytesToSize(table.item(index).price), middle - Vec2{8.5f, 0});
        tile.add(sprite(frame("gold_shadow.png")),
                 {.anchor = anchor::kLeft, .at = middle + Vec2{price->size().width / 2, 0}, .scaledTo = {17, 17}});
    }
}

void addPicture(Node& tile, const MarketTable& table, int index) {
    const auto addSquare = [&tile](const PictureName& picture, float side) {
        tile.add(sprite(picture),
                 {.at = {tile.size().width / 2, 0.625f * tile.size().height}, .scaledTo = {side, side}});
    };
    const float side = 0.75f * tile.size().width;

    // Any table but the frames is drawn as card faces, whose pictures count from 1: index 0 shows
    // "v1.png".
    if (&table == &kFrameTable) {
        addSquare(frame("frame_bg.png"), side - 5);
        addSquare(avatarFramePicture(index), side);
    } else {
        addSquare(frame(fmt::format("v{}.png", index + 1)), side - 5);
    }
}

void addLock(Node& tile, const MarketItem& item) {
    const auto [w, h] = tile.size();
    tile.add(sprite(frame("locked.png")),
             {.anchor = anchor::kBottomLeft, .at = {3.5f, 3.5f}, .scaledTo = {w - 6.5f, h - 7}});
    tile.add(label(localize("LEVEL") + " " + moneyFormat::BytesToSize(item.level), centered(heavy(19))),
             {.name = "lockLabel", .anchor = anchor::kBottom, .at = {w / 2, 15}, .size = {w, 0}});
}

Action lapRound(Size bar) {
    constexpr float kAlong = 0.36333334f;
    constexpr float kAcross = 0.17416666f;
    return act::sequence(act::moveBy(kAlong, {bar.width, 0}), act::moveBy(kAcross, {0, -bar.height}),
                         act::moveBy(kAlong, {-bar.width, 0}), act::moveBy(kAcross, {0, bar.height}));
}

void lightFinish(Node& tile) {
    tile.removeChild("light");
}

}  // namespace

void createRoom(Node& tile, const MarketTable& table, int index) {
    const auto [w, h] = tile.size();
    const Size bar{w - 8.5f, 0.25f * h - 3.5f};

    tile.removeAllChildren();
    tile.add(sprite(frame("market_showreel_bg.png")), {.at = tile.size().middle(), .size = tile.size()});
    tile.add(sprite(frame(index == table.chosen() ? "market_button_selected.png" : "market_button.png")),
             {.name = "imgBottom", .anchor = anchor::kBottomLeft, .at = {3.5f, 5.5f}, .scaledTo = bar});
    if (table.isLocked(index)) {
        addLock(tile, table.item(index));
    } else {
        addCaption(tile, table, index);
        addPicture(tile, table, index);
    }
}

void lightTheRoom(Node& tile) {
    const Node* bottom = tile.child("imgBottom");
    // The bar gives the light its path, so createRoom must have filled the tile before.
    if (!bottom) return;

    const Rect bar = bottom->bounds();
    if (Node* light =
            tile.add(sprite(file("gold_effect_2.png")), {.name = "light", .at = {bar.left(), bar.top()}, .z = 99})) {
        light->scaleToWidth(100);
        light->run(act::sequence(act::repeat(lapRound(bar.size), 4), act::call([&tile] { lightFinish(tile); })));
    }
    bounce(&tile, tile.scale(), 2, 0.3f);
}

}  // namespace spades

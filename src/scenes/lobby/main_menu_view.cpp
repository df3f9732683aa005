/*
 * Creates the pictures and captions of the main menu outside the visible area or unplaced, and
 * moves them to their places for the current screen size. The constructor adds the nodes once;
 * layOut can then run after every rotation, since it works each position out afresh from
 * visibleSize. A caption holds either a label or a picture, and the layout has separate figures
 * for the two. Heights count upwards from the bottom edge.
 */
#include "scenes/lobby/main_menu_view.h"

#include <fmt/core.h>

#include "engine/core/platform.h"
#include "engine/ui/button.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;
using nodeutils::arrange, nodeutils::glideToHeight, nodeutils::glideToWidth, nodeutils::put;

namespace {

/// The two tiles, for the room list and for free coins, enter at one size and are laid out from the other.
constexpr Size kTile = Size{220.39063, 155} * 1.1f;
// About 279 by 196, against 242 by 170.5 for kTile. Both also serve as measures for the positions
// of captions and columns, so a change to either moves more than the tiles.
constexpr Size kLargeTile = kTile * 1.15f;
constexpr Color kTileCaptionColor{255, 239, 154};

/// Not the same as the language of the texts, which is English for every language that we do not have.
bool deviceSpeaks(std::string_view language) {
    return platform().device.language == language;
}

// Sets just one member of the caption: text on French and Portuguese devices, the picture on all
// others. layOutEdges relies on this to tell which kind it has.
MainMenuView::Caption addLogo(Node& menu, Vec2 at) {
    const auto inType = [&](const char* name, float size) {
        return MainMenuView::Caption{.text = menu.add(label(name, heavy(size, {249, 208, 176})), {.at = at})};
    };
    if (deviceSpeaks("fr")) return inType("Vadoz Iruzo", 80);
    if (deviceSpeaks("pt")) return inType("Zivazer", 90);
    return {.picture = menu.add(sprite(file("spades_logo_1.png")), {.at = at, .scaledTo = {360, 110}})};
}

/// It starts below the screen, at `x`.
MainMenuView::Caption addCaption(Node& menu, const char* key, TextStyle style, const char* pictureStem, float x) {
    const Vec2 at{x, -100};
    if (!deviceSpeaks("en") && !deviceSpeaks("tr")) {
        return {.text = menu.add(label(localize(key), centered(std::move(style))), {.at = at})};
    }
    // The number of the text language completes the name: the stem "play_now_text_" with a code of
    // 1 gives "play_now_text_1.png". The sheet therefore needs a picture for each code that can
    // occur on an English or Turkish device.
    const std::string name = fmt::format("{}{}.png", pictureStem, static_cast<int>(Localization::getLanguageCode()));
    return {.picture = menu.add(sprite(frame(name)), {.at = at, .scaledTo = {200, 100}})};
}

}  // namespace

// The logo and the rules button start 100 above the top edge, the tiles and captions below the
// bottom one, and the first layOut makes them glide in. The badge is added after the wheel and its
// digit after the badge, so that each is drawn over the one before.
MainMenuView::MainMenuView(Screen& menu, std::function<void()> onRules) {
    const auto [w, h] = visibleSize();
    const TextStyle tileStyle = heavy(20, kTileCaptionColor);

    // clang-format off
    logo_            = addLogo(menu, {w / 2, h + 100});
    rules_           = menu.add(button(file("info_icon.png"), std::move(onRules)), {.name = "btnRules", .at = {w - 43.2, h + 100}, .scaledTo = {60, 60}});
    wheel            = menu.add(sprite(frame("wheel_icon.png")),         {.name = "btnWheel", .anchor = anchor::kBottomLeft});
    shop             = menu.add(sprite(frame("market_icon.png")),        {.name = "btnShop", .anchor = anchor::kBottomRight});
    wheelBadge_      = menu.add(sprite(frame("wheel_button_notif.png")), {.name = "wheelBadge", .scaledTo = {40, 40}});
    wheelBadgeText_  = menu.add(label("1", centered(heavy(18))));
    rooms            = menu.add(sprite(frame("select_table.png")),       {.name = "btnRooms", .at = {kTile.width / 2 + 20, -200}, .scaledTo = kTile});
    roomsCaption_    = addCaption(menu, "TABLES", tileStyle, "select_tables_text_", kTile.width / 2);
    freeCoins        = menu.add(sprite(frame("free_gold.png")),          {.name = "btnFreeCoins", .anchor = anchor::kBottom, .at = {w / 2, -200}, .scaledTo = {200, 200}});
    freeCoinsCaption = addCaption(menu, "WATCH_EARN_UPPER", tileStyle, "free_gold_text_", w - kLargeTile.width / 2 - 20);
    playNow          = menu.add(sprite(file("play_button.png")),         {.name = "btnPlayNow"});
    playNowCaption_  = addCaption(menu, "PLAY_NOW", heavy(deviceSpeaks("fr") ? 19 : 22), "play_now_text_", w / 2);
    // clang-format on

    if (freeCoinsCaption.text) freeCoinsCaption.text->setLineWidth(kLargeTile.width + 20);
    if (playNowCaption_.text) playNowCaption_.text->setAnchor(anchor::kBottom);
}

void MainMenuView::showFreeSpin(bool free) const {
    // The badge is a picture and may be null; its digit is a label, which needs no picture.
    if (wheelBadge_) wheelBadge_->setVisible(free);
    wheelBadgeText_->setVisible(free);
}

void MainMenuView::layOut() const {
    layOutEdges();
    layOutPlayNow();
    layOutTiles();
}

void MainMenuView::layOutEdges() const {
    const auto [w, h] = visibleSize();
    const bool landscape = w > h;
    const Vec2 logo{w / 2, h - (landscape ? 50 : 90)};
    // In portrait the row rises with the screen: a height of 960 puts the wheel at 340 and its
    // badge at 391.45. In landscape it stays at 110.
    const float sideRow = landscape ? 110 : h / 4 + 100;

    // A logo in type is sized by scale, one that is a picture by its height in the next call.
    if (logo_.text) logo_.text->place({.at = logo, .scale = landscape ? 0.7f : 0.85f});
    // clang-format off
    glideToHeight(logo_.picture, logo,                                  landscape ? 72 : 90);
    glide(rules_,                {w - 57.6, h - (landscape ? 56 : 40)}, {60, 60});
    arrange(wheel,               {0, sideRow},                          {80, 73.5}, 0);
    arrange(shop,                {w, sideRow + 2},                      {80, 65},   0);
    put(wheelBadge_,             {70, sideRow + 51.45});
    put(wheelBadgeText_,         {70, sideRow + 51.45});
    // clang-format on
}

void MainMenuView::layOutPlayNow() const {
    const bool landscape = visibleSize().isLandscape();
    // Positive offsets go up from the middle of the screen, negative ones down.
    const auto fromMiddle = [](double y) { return visibleSize().middle() + Vec2{0, y}; };

    // clang-format off
    glideToWidth(playNow,                 fromMiddle(landscape ? 10    : 85),      landscape ? 300 : 360);
    glideToWidth(playNowCaption_.picture, fromMiddle(landscape ? -74.4 : -16.205), landscape ? 175 : 180);
    // The constructor anchored this label at its bottom edge, so its point lies lower than that of
    // the picture: by 10 in landscape and by 7 in portrait.
    glide(playNowCaption_.text,           fromMiddle(landscape ? -84.4 : -23.205));
    // clang-format on
}

// On a portrait screen of 720 by 1280 the tiles measure about 234 by 165 and the columns stand at
// 180 and 540. The middle comes to 377.3, the bottom edge to 294.9 and the line of the captions to
// 325.1.
void MainMenuView::layOutTiles() const {
    const auto [w, h] = visibleSize();
    const bool landscape = w > h;
    const Size tile = kLargeTile * (landscape ? 0.85f : 0.84f);
    const float left = landscape ? (w - 2 * kTile.width) / 4 + 20 : w / 4;
    // The right column mirrors the left, so both keep the same distance from their edge.
    const float right = w - left;
    const float middle = landscape ? h / 2 + 8 : h / 2 + 85 - 162.225f - kTile.height - 15;
    const float bottom = middle - tile.height / 2;
    const float captions = bottom + 0.183f * tile.height;
    const float englishHeight = landscape ? 32 : 33;

    // clang-format off
    glide(rooms,                            {left, middle},    tile);
    glideToHeight(roomsCaption_.picture,    {left, captions},  24);
    put(roomsCaption_.text,                 {left, captions});
    // This tile is anchored at its bottom edge and so takes bottom where rooms takes middle. With
    // the same size, both fill the same band.
    glide(freeCoins,                        {right, bottom},   tile);
    glideToHeight(freeCoinsCaption.picture, {right, captions}, deviceSpeaks("en") ? englishHeight : 28);
    put(freeCoinsCaption.text,              {right, captions});
    // clang-format on
}

}  // namespace spades

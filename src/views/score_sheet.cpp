/*
 * Puts the score board together: title, header strip, the players' boxes and names, and the list
 * below them. The constructor only creates the nodes, and `layOut()` gives them their places, so
 * it has to follow, as it does in `showScore()`. Header and list share one `ScoreColumns`, which
 * keeps each player above his own column.
 */
#include "views/score_sheet.h"

#include <fmt/core.h>

#include <utility>

#include "engine/render/viewport.h"
#include "engine/scene/sprite.h"
#include "services/core/localization.h"
#include "services/core/stored_keys.h"
#include "views/player_box.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

ScoreSheet::ScoreSheet(const ScoreLayer& record, const Options& options)
    : columns_{options.solo},
      atTable_(options.atTable),
      title_(
          add(label(options.title, centered(heavy(options.titleSize, {207, 109, 28}))), {.name = "lblScore", .z = 12})),
      header_(add(sprite(file(columns_.picture("satir_avatar.png"))), {.name = "scoreHeaderPanel", .z = 12})),
      roundIcon_(add(sprite(frame("round_icon.png")), {.name = "imgRound", .scaledTo = {80, 45}, .z = 12})),
      list_(add(std::make_unique<ScoreList>(record, columns_, options.atTable),
                {.name = "listView", .anchor = anchor::kTopLeft})) {
    // Indexed by seat but named by column: the human, seat 3, heads the first column and so has
    // "l1".
    constexpr std::array<const char*, kSeats> kNameLabels{"l3", "l2", "l4", "l1"};
    for (const int seat : kAllSeats) {
        // The record holds avatars for the bots only, so the human's seat must not be looked up
        // there.
        const int picture = seat == kHumanSeat ? 0 : record.botPictureIndexes.at(seat);
        boxes_.at(seat) = add(compactPlayerBox({seat, picture}),
                              {.name = fmt::format("layerBoxP{}", seat + 1), .scale = 0.95f, .z = 12});
        names_.at(seat) = add(label(record.playerNames.at(seat), regular(12)),
                              {.name = kNameLabels.at(seat), .anchor = anchor::kTop, .z = 100});
    }
}

void ScoreSheet::layOut(bool landscape) {
    setSize(visibleSize());
    const auto [W, H] = size();
    title_->setPosition({0.5 * W, 0.95 * H});
    if (header_) header_->place({.at = {0.5 * W, 0.8 * H}, .scaledTo = {W, 90}});
    // False on the first call and true on every later one.
    const bool resized = std::exchange(laidOut_, true);
    if (roundIcon_) roundIcon_->setPosition(resized ? Vec2{0.08 * W, 0.79 * H} : Vec2{0.125 * W, 0.81 * H});
    // Must come before the list's own `layOut()`, which keeps the height of each item and lays the
    // items out again.
    if (resized) list_->content().child("default_item")->setSize({W, 160});

    for (int column = 0; column < kSeats; ++column) {
        const int seat = columns_.seats().at(column);
        const float x = columns_.seatColumn(column) * W;
        Node& box = *boxes_.at(seat);
        box.setPosition({x, 0.79 * H - (landscape ? 8 : 4)});
        // In both orientations the name's top ends half the box's height plus 10 above the box's
        // position: 8 - 5 + 7 in landscape, 4 - 5 + 11 in portrait.
        names_.at(seat)->setPosition({x, 0.79 * H - 5 + box.scaledSize().height / 2 + (landscape ? 7 : 11)});
    }

    list_->setPosition({0, 0.8 * H - 45});
    // The list starts at the header's lower edge. At the table it leaves 0.07 * H + 80 free below
    // it, about 147 for a height of 960.
    list_->layOut({W, atTable_ ? 0.73 * H - 125 : 0.8 * H - 45});
}

std::unique_ptr<Node> ScoreLayer::showScore(bool isLandscape) const {
    // Sheet and list read the record only while they are built and keep no reference to it.
    auto board = std::make_unique<ScoreSheet>(
        *this, ScoreSheet::Options{.title = localize("BT_SCORE"), .solo = keys::isSingleMode.get() == 1});
    board->setName("scoreLayer");
    board->layOut(isLandscape);
    return board;
}

}  // namespace spades

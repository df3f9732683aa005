/*
 * Builds the scrolling sheet of hands and keeps it fitted to the width it is given. The
 * constructor makes rows of fixed height but no width, and notes in `cells_` and `stripes_` the
 * nodes that depend on the width. `layOut()` then places and stretches these, so it must run
 * before the list is shown. Columns are kept as fractions of the width, which lets the sheet place
 * the players' boxes above by the same numbers.
 */
#include "views/score_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "services/core/localization.h"
#include "views/text_styles.h"

namespace spades {

namespace {

using namespace engine;

// In a partnership the columns fill the width exactly: 0.25 + (4 * 70 + 2 * 62.5) / 540 = 1. The
// four wider ones of a solo match end at about 0.99.
constexpr float kTitleColumn = 0.25f;
constexpr float kSeatColumn = 70.0f / 540;
constexpr float kSoloSeatColumn = 100.0f / 540;
constexpr float kTeamColumn = 62.5f / 540;

constexpr float kMargin = 2;
constexpr float kHeaderHeight = 20;
constexpr float kLineHeight = 50;
constexpr float kSpacerHeight = 90;

constexpr std::array<Color, kTeams> kTeamColors{{{253, 213, 223}, {185, 224, 241}}};
constexpr std::array<const char*, kScoreLines> kLineTitles{
    "game_scores_bid",          "game_scores_made",       "game_scores_round_bags",     "game_scores_bonus",
    "game_scores_round_points", "game_scores_total_bags", "game_scores_10_bag_penalty", "game_scores_total_points"};

}  // namespace

// In a partnership the order goes two and two, one team after the other. `seatColumn()` relies on
// it when it leaves room for a team's column after the second seat.
std::array<int, kSeats> ScoreColumns::seats() const {
    if (solo) return {kHumanSeat, kTopSeat, kRightSeat, kLeftSeat};
    return {kHumanSeat, kTopSeat, kLeftSeat, kRightSeat};
}

// Gives the middle of the column, hence the added half. In a partnership column 2 stands at 0.25 +
// (2.5 * 70 + 62.5) / 540, about 0.69, since the first team's column lies before it.
float ScoreColumns::seatColumn(int column) const {
    const float place = static_cast<float>(column) + 0.5f;
    if (solo) return kTitleColumn + place * kSoloSeatColumn;
    return kTitleColumn + place * kSeatColumn + (column < 2 ? 0 : kTeamColumn);
}

// Takes the right edge of the team's block of three columns and goes back half a team column. Team
// 0 stands at 0.25 + (202.5 - 31.25) / 540, about 0.57, and team 1 at about 0.94.
float ScoreColumns::teamColumn(int team) {
    return kTitleColumn + static_cast<float>(team + 1) * (2 * kSeatColumn + kTeamColumn) - kTeamColumn / 2;
}

ScoreList::ScoreList(const ScoreLayer& record, ScoreColumns columns, bool explainsPenalty)
    : ListView(kMargin), columns_(columns), explainsPenalty_(explainsPenalty) {
    setBounces(true);
    // Without a finished hand this is 0 rather than -1, so the loop still runs once and shows a
    // blank hand.
    const int latest = std::max(static_cast<int>(record.tricksHistory.size()) - 1, 0);
    for (int hand = latest; hand >= 0; --hand) {
        addHeader(hand);
        const auto lines = scoreCells(columns.solo, hand, record.bidsHistory, record.tricksHistory);
        for (int line = 0; line < kScoreLines; ++line) addLine(hand, line, lines.at(line));
    }
    // Room to scroll the first hand clear of the screen's edge.
    addItem("default_item", {0, kSpacerHeight});
    addItem("default_item", {0, kSpacerHeight});
}

void ScoreList::layOut(Size size) {
    // Has to be read before the new size is set, as it is put back once the items are laid out
    // again.
    const float scrolled = percent();
    setSize(size);
    // Only the width follows the list. Headers, rows and spacers differ in height, so each keeps
    // its own.
    for (Node* item : items()) item->setSize({size.width, item->size().height});
    for (const auto& [node, x] : cells_) node->setPosition({x * size.width, kLineHeight / 2});
    for (const auto& [node, overhang, height] : stripes_) node->scaleTo({size.width + 2 * overhang, height});
    layOutItems();
    jumpToPercent(scrolled);
}

void ScoreList::addHeader(int hand) {
    Node& item = *addItem(fmt::format("custom_item1R{}", hand), {0, kHeaderHeight});
    addStripe(item, file(columns_.picture("satir_1.png")), fmt::format("rowPanel1R{}", hand));
    addStripe(item, file(columns_.picture("satir_2.png")), fmt::format("rowPanel2R{}", hand));
    addStripe(item, frame("name_panel.png"), fmt::format("rowPanel3R{}", hand), 3);
    item.add(label(fmt::format("{} {}", localize("ROUND"), hand + 1), regular(19, kGrey)),
             {.name = fmt::format("l0R{}", hand), .anchor = anchor::kLeft, .at = {10, kHeaderHeight / 2}});
}

void ScoreList::addLine(int hand, int line, const ScoreCells& cells) {
    const std::string id = fmt::format("{}-{}", line, hand);
    Node& item = *addItem("custom_item" + id, {0, kLineHeight});
    const int shade = line % 2 + 1;
    addStripe(item, file(columns_.picture(fmt::format("satir_{}.png", shade))), fmt::format("rowPanel{}{}", shade, id));

    const auto style = [line](Color color) {
        return line == kPointsLine || line == kTotalLine ? heavy(20, color) : regular(20, color);
    };
    // With the small print the title moves up from 25 to 34, which leaves room for the second text
    // at 7 in a row 50 high.
    const bool explained = explainsPenalty_ && line == kPenaltyLine;
    item.add(label(localize(kLineTitles.at(line)), style({216, 183, 161})),
             {.name = "l0" + id, .anchor = anchor::kLeft, .at = {10, explained ? 34 : 25}});

    // The text is added without a position. It gets one in `layOut()`, from the fraction stored
    // here.
    const auto addCell = [&](const std::string& text, Color color, const std::string& name, float x) {
        cells_.push_back({item.add(label(text, style(color)), {.name = name + id}), x});
    };
    for (int column = 0; column < kSeats; ++column) {
        // The texts are held by seat but shown by column, and the node names count columns: "l1"
        // is the leftmost player, whichever seat that is.
        const int seat = columns_.seats().at(column);
        addCell(cells.seats.at(seat), columns_.solo ? kWhite : kTeamColors.at(teamOf(seat)),
                fmt::format("l{}", column + 1), columns_.seatColumn(column));
    }
    for (int team = 0; team < kTeams && !columns_.solo; ++team) {
        addCell(cells.teams.at(team), kTeamColors.at(team), fmt::format("l{}team", team + 1),
                ScoreColumns::teamColumn(team));
    }
    if (explained) {
        item.add(label(localize("OPT_BAGS_PENALTY_DESC"), regular(13)),
                 {.name = "l01" + id, .anchor = anchor::kLeft, .at = {10, 7}});
    }
}

// The item must already have its height, since the stripe hangs from its top edge. A row of 50
// gets a stripe of 52. A picture that yields no node is left out of `stripes_`, so `layOut()`
// needs no check for null.
void ScoreList::addStripe(Node& item, const PictureName& picture, std::string name, float overhang) {
    const float height = item.size().height;
    Node* stripe =
        item.add(sprite(picture), {.name = std::move(name), .anchor = anchor::kTopLeft, .at = {-overhang, height}});
    // It also covers the margin below its row.
    if (stripe) stripes_.push_back({stripe, overhang, height + kMargin});
}

}  // namespace spades

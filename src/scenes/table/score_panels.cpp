/*
 * Builds the panels in the upper corners, places them and fills in the numbers. The constructor
 * adds the nodes, with the backgrounds just above the screen; layOut() then sets the texts in
 * place and glides the backgrounds down, and can be repeated when the geometry changes. update()
 * writes the hand's number, totals and bags from the game. The number of plates is fixed at
 * construction by the solo mode, and layOut() and update() rely on that mode staying the same.
 */
#include "scenes/table/score_panels.h"

#include <algorithm>

#include "services/core/localization.h"
#include "services/core/money_format.h"
#include "services/core/settings.h"
#include "services/nodeutils.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

constexpr Color kCaptionColor{168, 105, 70};
constexpr Color kAmountColor{223, 133, 49};
constexpr Color kNoteColor{182, 127, 50};
constexpr float kPanelWidth = 125;
constexpr Size kPlateSize{55, 28};

struct Plate {
    const char* name;
    const char* picture;
};
// The index in this table is the plate number that sideOfPlate translates. A team match uses only
// the first two.
constexpr std::array<Plate, kSeats> kPlates{{{"BlueTeam", "score_blue_team.png"},
                                             {"RedTeam", "score_red_team.png"},
                                             {"OrangeTeam", "score_orange_team.png"},
                                             {"GreenTeam", "score_green_team.png"}}};

/// The side whose colour a plate has.
int sideOfPlate(std::size_t plate, bool solo) {
    constexpr std::array kSoloSeats{kHumanSeat, kLeftSeat, kTopSeat, kRightSeat};
    constexpr std::array kTeamsByColor{kOpposingTeam, kHumanTeam};
    // Plate 1, the red one, is the left seat in a solo match and the human's team in a team match.
    // In a team match a plate number above 1 would throw.
    return solo ? kSoloSeats.at(plate) : kTeamsByColor.at(plate);
}

Label* addText(Node& scene, std::string name, std::string text, float size, Color color) {
    // The names matter, as layOut() finds several of these texts by them. The z of 3 keeps the
    // text above the panel backgrounds, which are added without one.
    return scene.add(label(std::move(text), centered(heavy(size, color))),
                     {.name = std::move(name), .anchor = anchor::kBottom, .z = 3});
}

}  // namespace

ScorePanels::ScorePanels(const TableContext& table) : table_(table) {
    Node& scene = table.scene;
    const auto [W, H] = table.geometry.screen;
    // The starting size of both backgrounds. One stands with its foot at H and the other hangs
    // from H + 45, so both begin right above the upper edge.
    const Size folded{kPanelWidth, 45};

    addText(scene, "lblScorePartCaption", localize("MM_SCORE"), 18, kCaptionColor);
    scene.add(sprite(frame("layer_score_bg.png")),
              {.name = "imgScorePart", .anchor = anchor::kBottomLeft, .at = {10, H}, .scaledTo = folded});
    addText(scene, "lblScorePart", std::to_string(settings().settingLosingScore()), 22, kAmountColor);
    roundNumber_ = addText(scene, "roundNumberLabel", "", 15, kNoteColor);
    scores_ = addTally("TotalScore", "TOTAL_POINTS", anchor::kBottomLeft);
    // Without the penalty bags_ stays empty, and its null caption tells the other methods to leave
    // it out.
    if (settings().bagsPenalty.get()) bags_ = addTally("TotalBags", "TOTAL_BAGS", anchor::kBottomRight);

    addText(scene, "lblBetPartCaption", localize("HELP_REWARD_UPPER"), 18, kCaptionColor);
    scene.add(sprite(frame("layer_bid_bg.png")),
              {.name = "imgBetPart", .anchor = anchor::kTopRight, .at = {W - 10, H + 45}, .scaledTo = folded});
    // The prize is four times the bid: a bid of 500 is shown as 2000, in the short form of
    // moneyFormat.
    addText(scene, "lblBetPart", moneyFormat::BytesToSize(4.0 * settings().bid.get()), 22, kAmountColor);
    scene.add(sprite(frame("gold.png")), {.name = "imgCoin", .at = {W - 40, H}, .scaledTo = {29, 29}, .z = 3});
}

ScorePanels::Tally ScorePanels::addTally(const std::string& name, const char* captionKey, Vec2 anchor) {
    Node& scene = table_.scene;
    const auto [W, H] = table_.geometry.screen;
    std::string caption = localize(captionKey);
    // The translated caption may hold a line break, but here it has to fit on one line.
    std::ranges::replace(caption, '\n', ' ');

    Tally tally;
    tally.caption = addText(scene, "lbl" + name, caption, 14, kNoteColor);
    tally.back = scene.add(
        sprite(file("score_back.png")),
        {.name = "img" + name, .anchor = anchor, .at = {10 + anchor.x * (W - 20), H}, .scaledTo = {kPanelWidth, 45}});
    // Plates and values grow together, so one index serves both.
    for (int i = 0; i < (table_.soloMode ? kSeats : kTeams); ++i) {
        const Plate& plate = kPlates.at(i);
        tally.plates.push_back(
            scene.add(sprite(file(plate.picture)),
                      {.name = "img" + name + plate.name, .anchor = anchor::kBottom, .scaledTo = kPlateSize}));
        tally.values.push_back(addText(scene, "lbl" + name + plate.name, "0", 15, {202, 174, 157}));
        tally.values.back()->setLineWidth(kPlateSize.width);
    }
    return tally;
}

void ScorePanels::layOut() {
    const Node& scene = table_.scene;
    const auto [W, H] = table_.geometry.screen;
    // clang-format off
    scene.child("lblScorePartCaption")->setPosition({72.5,     H - 32});
    // The middle of the left panel is 10 + 125 / 2 = 72.5.
    scene.child("lblScorePart")       ->setPosition({72.5,     H - 60});
    roundNumber_                      ->setPosition({72.5,     H - 80});
    scene.child("lblBetPartCaption")  ->setPosition({W - 72.5, H - 32});
    // Moved left of the panel's middle to make room for the coin.
    scene.child("lblBetPart")         ->setPosition({W - 90,   H - 60});
    glide(scene.child("imgScorePart"), {10,     H - 80},  {kPanelWidth, 76});
    // This panel hangs from its top edge, so it reaches from H - 3.3 down to H - 66.3, whereas the
    // left one stands on H - 80.
    glide(scene.child("imgBetPart"),   {W - 10, H - 3.3}, {kPanelWidth, 63});
    glide(scene.child("imgCoin"),      {W - 40, H - 47},  {20, 20});
    // clang-format on
    const float height = table_.soloMode ? 88 : 60;
    // The height has to cover the rows of plates: two rows in a solo match, one in a team match.
    layOutTally(scores_, 10, table_.soloMode && table_.geometry.isLandscape() ? 85 : height);
    if (bags_.caption) layOutTally(bags_, W - 10 - kPanelWidth, height);
}

void ScorePanels::layOutTally(const Tally& tally, float left, float backHeight) const {
    const bool landscape = table_.geometry.isLandscape();
    const float top = table_.geometry.screen.height - (landscape ? 83.0f : 90.0f);
    tally.caption->setPosition({left + kPanelWidth / 2, top - 22});
    if (tally.back) {
        // The panel keeps the anchor it was created with, so a right-anchored one is placed by its
        // right edge, at left + 125.
        glide(tally.back, {left + tally.back->anchor().x * kPanelWidth, top - backHeight}, {kPanelWidth, backHeight});
    }
    for (std::size_t i = 0; i < tally.plates.size(); ++i) {
        // Plates fill two columns, row by row: plate 3 stands at left + 90, top - 81. The columns
        // are 55 apart, exactly a plate's width, which leaves 7.5 free on either side of the
        // panel.
        const Vec2 foot{left + (i % 2 == 0 ? 35.0f : 90.0f), top - (i < 2 ? 53.0f : 81.0f)};
        if (tally.plates[i]) tally.plates[i]->setPosition(foot);
        tally.values[i]->setPosition(foot + Vec2{0, landscape ? 5 : 6});
    }
}

void ScorePanels::update() {
    const Game& game = table_.game();
    const bool solo = table_.soloMode;
    roundNumber_->setText(localizeAt("MM_ROUND_NO", std::to_string(game.handCount)));

    const auto totals = totalScores(solo, game.lastScoredHand(), game.bidsHistory, game.tricksHistory);
    const auto rows = scoreRows(solo, game.lastScoredHand(), game.bidsHistory, game.tricksHistory);
    for (std::size_t plate = 0; plate < scores_.values.size(); ++plate) {
        // Totals and rows are indexed by side, not by plate, so the colour has to be translated
        // first.
        const int side = sideOfPlate(plate, solo);
        scores_.values[plate]->setText(std::to_string(totals.at(side)));
        // Both tallies were built with the same number of plates, so the index holds for the bags
        // too.
        if (bags_.caption) bags_.values[plate]->setText(std::to_string(rows.at(side).carriedBags));
    }
}

}  // namespace spades

/*
 * Builds the score board from a fixed record of two hands, adds it to the screen of a running game
 * and reads the cells back by their names. A name is made of a column, a line and a hand, where
 * hands count from 0 in the order of play although the list shows the latest first. The solo mode
 * and the bag penalty are global settings, so a test changes them first and then builds the board
 * anew. Texts, colours, fonts and places are checked for partnerships and for solo play, the
 * places on a landscape screen as well.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "services/core/settings.h"
#include "support/game/harness.h"
#include "views/node_facts.h"
#include "views/score_list.h"
#include "views/text_styles.h"

namespace spades::test {
namespace {

/// In the second hand the human makes a blind nil and the right seat fails a nil; its team's bags pass ten.
const ScoreLayer kTwoHands{.playerNames = {"Left", "Top", "Right", "Me"},
                           .tricksHistory = {{5, 2, 4, 2}, {6, 5, 2, 0}},
                           .bidsHistory = {{1, 2, 1, 2}, {4, 4, kNil, kBlindNil}},
                           .botPictureIndexes = {0, 12, 32}};

class ScoreBoard : public testing::Test {
protected:
    // Replaces the board of an earlier call, because a second node named "scoreLayer" would leave
    // it open which one a search by name finds. The first call has nothing to remove. The argument
    // false asks for the portrait layout.
    void show(const ScoreLayer& record) {
        game_.screen().removeChild("scoreLayer");
        game_.screen().add(record.showScore(false));
    }

    /// The texts of a row, from the left, with "_" for an empty cell.
    [[nodiscard]] std::string row(ScoreLine line, int hand) const {
        const std::string id = std::to_string(line) + "-" + std::to_string(hand);
        // This is a copy of the child list, so sorting it leaves the order of the nodes in the
        // tree alone. The sort by x makes the result follow the columns as seen, whatever order
        // the cells were added in.
        std::vector<engine::Node*> cells = game_.find("custom_item" + id)->children();
        std::ranges::stable_sort(cells, {}, [](const engine::Node* cell) { return cell->position().x; });
        std::string texts;
        for (const engine::Node* cell : cells) {
            const auto* label = dynamic_cast<const engine::Label*>(cell);
            // Skips the stripe behind the row, which is not a label, and the row's title, so that
            // only the value cells remain.
            if (!label || label->name() == "l0" + id) continue;
            // An empty cell has to leave a mark, or the columns after it would seem to move left:
            // a total reads "_ _ 281 _ _ -131", with the seats blank and the sums third and sixth.
            texts += (texts.empty() ? "" : " ") + (label->text().empty() ? "_" : label->text());
        }
        return texts;
    }

    void SetUp() override { game_.startAsRegular(); }

    Harness game_;
};

TEST_F(ScoreBoard, ListsAPartnershipsHandsLatestFirst) {
    show(kTwoHands);
    // The columns are Me, Top, their sum, Left, Right, their sum. A blind nil is written "0*" and
    // a plain nil "0".
    EXPECT_EQ(row(kBidLine, 1), "0* 4 4 4 0 4");
    EXPECT_EQ(row(kMadeLine, 1), "0 5 5 6 2 8");
    EXPECT_EQ(row(kBonusLine, 1), "200 0 200 0 -100 -100");
    EXPECT_EQ(row(kTotalBagsLine, 0), "_ _ 0 _ _ 7");
    EXPECT_EQ(row(kPenaltyLine, 0), "_ _ 0 _ _ 0");
    // Their bags were 7 after the first hand. Left takes 2 more than he bid, and it needs the 2
    // tricks of Right's failed nil as well to pass ten: 7 + 2 + 2 = 11.
    EXPECT_EQ(row(kPenaltyLine, 1), "_ _ 0 _ _ -100");
    // My side: 40 for the first hand, then 41 for Top's 5 tricks on a bid of 4 and 200 for the
    // blind nil, 281 in all. Theirs: 27, then 42 for Left, -100 for the failed nil and -100 for
    // the bags, which makes -131.
    EXPECT_EQ(row(kTotalLine, 1), "_ _ 281 _ _ -131");

    const auto& items = game_.find<ScoreList>("listView")->items();
    // A hand takes nine items, its header and eight lines, and two more items close the list.
    ASSERT_EQ(items.size(), 2 * 9 + 2);
    EXPECT_EQ(items[0]->name(), "custom_item1R1");
    EXPECT_EQ(game_.textOf("l0R1"), "Round 2");
    // The header panel is 90 high around 0.8 of the height, so the list begins at its lower edge:
    // 768 - 45 = 723.
    EXPECT_NEAR(game_.screenBounds(*items[0]).top(), 0.8 * 960 - 45, 0.5);

    // Without the penalty the three bag lines keep their place but show dashes, and their total
    // loses just the -100: from -131 to -31. My side had no penalty and stays at 281.
    settings().bagsPenalty.set(false);
    show(kTwoHands);
    EXPECT_EQ(row(kBagsLine, 1), "_ _ - _ _ -");
    EXPECT_EQ(row(kTotalBagsLine, 1), "_ _ - _ _ -");
    EXPECT_EQ(row(kPenaltyLine, 1), "_ _ - _ _ -");
    EXPECT_EQ(row(kTotalLine, 1), "_ _ 281 _ _ -31");
    keys::isSingleMode.set(1);
    show(kTwoHands);
    // The penalty is still off here. A solo board has no sums, so the dashes stand in the four
    // seat columns.
    for (const ScoreLine line : {kBagsLine, kTotalBagsLine, kPenaltyLine}) EXPECT_EQ(row(line, 1), "- - - -") << line;
}

TEST_F(ScoreBoard, GivesEachSoloSeatAColumnUnderItsName) {
    keys::isSingleMode.set(1);
    show(kTwoHands);
    // Solo columns run Me, Top, Right, Left, so the last two are swapped against the partnership
    // board. In the points, Right's failed nil is -100 flat, and his two tricks add nothing to it.
    EXPECT_EQ(row(kBidLine, 1), "0* 4 0 4");
    EXPECT_EQ(row(kPointsLine, 1), "200 41 -100 42");
    EXPECT_FLOAT_EQ(game_.findText("Right")->position().x, game_.find("l30-1")->position().x);
}

TEST_F(ScoreBoard, ShowsABlankHandBeforeAnyHasFinished) {
    // Only 1 makes a match solo.
    keys::isSingleMode.set(2);
    // A record with no hands still gives one blank hand, number 0. Six cells show that mode 2 is
    // laid out as a partnership.
    show({});
    EXPECT_EQ(row(kBidLine, 0), "0 0 0 0 0 0");
    EXPECT_EQ(row(kTotalLine, 0), "_ _ 0 _ _ 0");
    keys::isSingleMode.set(1);
    show({});
    EXPECT_EQ(row(kBonusLine, 0), "0 0 0 0");
    // In solo the total cells of the blank hand are empty, while its bonus cells show 0.
    EXPECT_EQ(row(kTotalLine, 0), "_ _ _ _");
}

TEST_F(ScoreBoard, ColoursTheCellsOfEachTeamAndLeavesASolosWhite) {
    constexpr engine::Color kMine{253, 213, 223};
    constexpr engine::Color kTheirs{185, 224, 241};
    const auto colours = [this](int line) {
        std::vector<engine::Color> found;
        for (const char* cell : {"l1", "l2", "l1team", "l3", "l4", "l2team"}) {
            const engine::Node* node = game_.find(cell + std::to_string(line) + "-1");
            // A cell that does not exist is reported as transparent. That lets the solo case below
            // prove in one comparison that the seats are white and the two sums are absent.
            found.push_back(node ? node->color() : engine::kTransparent);
        }
        return found;
    };
    show(kTwoHands);
    for (int line = 0; line < kScoreLines; ++line) {
        EXPECT_EQ(colours(line), (std::vector{kMine, kMine, kMine, kTheirs, kTheirs, kTheirs})) << line;
        EXPECT_EQ(game_.find("l0" + std::to_string(line) + "-1")->color(), (engine::Color{216, 183, 161})) << line;
    }
    keys::isSingleMode.set(1);
    show(kTwoHands);
    EXPECT_EQ(colours(kBidLine), (std::vector{engine::kWhite, engine::kWhite, engine::kTransparent, engine::kWhite,
                                              engine::kWhite, engine::kTransparent}));
}

TEST_F(ScoreBoard, TitlesEachRowAndSetsTheTwoSumsInBlackType) {
    // Indexed by the number of the line, so the order here has to follow ScoreLine.
    constexpr const char* kTitles[] = {"Bid",          "Tricks Won", "Bags",        "Nil Bonus",
                                       "Round Points", "Total Bags", "Bag Penalty", "Total Points"};
    show(kTwoHands);
    for (int line = 0; line < kScoreLines; ++line) {
        const std::string id = std::to_string(line) + "-0";
        const auto* title = game_.find<engine::Label>("l0" + id);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->text(), kTitles[line]);
        const bool sum = line == kPointsLine || line == kTotalLine;
        // Told apart by their widths: the same words in the other weight come out otherwise.
        const engine::Label expected(kTitles[line], {sum ? kHeavyFont : kRegularFont, 20});
        EXPECT_FLOAT_EQ(title->size().width, expected.size().width) << kTitles[line];
        EXPECT_EQ(title->fontSize(), 20);
        expectFacts(game_, "custom_item" + id,
                    {{.path = "l0" + id, .at = {10, 25}, .anchor = {0, 0.5f}},
                     {.path = fmt::format("rowPanel{}{}", line % 2 + 1, id),
                      .at = {0, 50},
                      .shown = {540, 52},
                      .anchor = {0, 1},
                      .picture = line % 2 == 0 ? "satir_1.png" : "satir_2.png"}});
    }
}

/// Where the board puts its parts on a screen of that size, partnership or solo.
struct BoardPlaces {
    engine::Size visible;
    bool solo;
    /// Of the seats in the columns from the left, as on a 540 wide screen.
    std::array<float, 4> seatColumns;
    // The middles of the sums, which stand in the 62.5 wide gaps: 135 + 2 * 70 + 31.25 = 306.25,
    // and the second team 202.5 further on. Solo play has no sums, so the entry stays empty and is
    // not read.
    std::array<float, 2> teamColumns;
    // This height and the next are in units of the screen itself and are not scaled, unlike the
    // columns.
    float boxesY;
    float namesY;
};

// The title column is a quarter of the width; a seat column 70 of 540 (solo 100), the gap between the teams 62.5.
constexpr BoardPlaces kBoardPlaces[] = {
    {{540, 960}, false, {170, 240, 372.5f, 442.5f}, {306.25f, 508.75f}, 754.4f, 810},
    {{960, 540}, false, {170, 240, 372.5f, 442.5f}, {306.25f, 508.75f}, 418.6f, 474.2f},
    {{540, 960}, true, {185, 285, 385, 485}, {}, 754.4f, 810},
};

TEST_F(ScoreBoard, PutsEachPlayerAtTheHeadOfHisColumn) {
    for (const BoardPlaces& places : kBoardPlaces) {
        const auto [W, H] = places.visible;
        const bool landscape = places.visible.isLandscape();
        SCOPED_TRACE(testing::Message() << W << " x " << H << (places.solo ? ", solo" : ""));
        keys::isSingleMode.set(places.solo ? 1 : 0);
        // The size has to be set before the board is built, since the layer is expected to be as
        // large as the visible screen.
        game_.resize(places.visible);
        game_.screen().removeChild("scoreLayer");
        game_.screen().add(kTwoHands.showScore(landscape));
        const std::string prefix = places.solo ? "single_" : "";
        // Stretches the columns from the 540 wide layout: on a 960 wide screen the first seat
        // moves from 170 to about 302.2.
        const float widths = W / 540;

        expectFacts(game_, "",
                    {{.path = "scoreLayer", .at = {0, 0}, .shown = places.visible},
                     {.path = "lblScore",
                      .at = {0.5f * W, 0.95f * H},
                      .color = {207, 109, 28},
                      .z = 12,
                      .fontSize = 45,
                      .text = "SCORE"},
                     {.path = "scoreHeaderPanel",
                      .at = {0.5f * W, 0.8f * H},
                      .shown = {W, 90},
                      .z = 12,
                      .picture = prefix + "satir_avatar.png"},
                     {.path = "imgRound",
                      .at = {0.125f * W, 0.81f * H},
                      .shown = {80, 45},
                      .z = 12,
                      .picture = "round_icon.png"},
                     {.path = "listView", .at = {0, 0.8f * H - 45}, .shown = {W, 0.8f * H - 45}, .anchor = {0, 1}}});

        const std::array<int, 4> seats = places.solo ? std::array{3, 1, 2, 0} : std::array{3, 1, 0, 2};
        // Indexed by seat. The name labels are numbered by partnership column and keep those
        // numbers in solo play, while the boxes are numbered by seat and the cells by the column
        // at hand. In a partnership, column 2 holds seat 0 with "layerBoxP1", name "l3" and cell
        // "l30-1".
        const char* names[] = {"l3", "l2", "l4", "l1"};
        for (int column = 0; column < 4; ++column) {
            const int seat = seats.at(column);
            const float x = places.seatColumns.at(column) * widths;
            SCOPED_TRACE(testing::Message() << "seat " << seat);
            expectFacts(
                game_, "scoreLayer",
                {{.path = fmt::format("layerBoxP{}", seat + 1), .at = {x, places.boxesY}, .scale = 0.95f, .z = 12},
                 {.path = names[seat],
                  .at = {x, places.namesY},
                  .anchor = {0.5f, 1},
                  .color = engine::kWhite,
                  .z = 100,
                  .fontSize = 12,
                  .text = kTwoHands.playerNames.at(seat)},
                 {.path = fmt::format("l{}{}-1", column + 1, int{kBidLine}), .at = {x, 25}}});
        }
        // Each seat's avatar in its frame: the player's own, and the bots' by their picture numbers.
        constexpr std::array<const char*, 4> kAvatars{"1.jpg", "13.jpg", "12.png", "3.jpg"};
        // The record's picture indexes 0, 12 and 32 belong to seats 0 to 2 and come out as 1.jpg,
        // 13.jpg and 12.png. The human seat has no index in the record.
        for (const int seat : kAllSeats) {
            const std::string box = fmt::format("scoreLayer/layerBoxP{}", seat + 1);
            // The player's ornate frame lies over the avatar; a computer player's plain disc behind it.
            const bool human = seat == kHumanSeat;
            expectFacts(game_, box,
                        {{.path = "pbx_imgProfileBackground", .at = {36, 20}, .shown = {72, 72}, .z = human ? 2 : 1},
                         {.path = "pbx_sprite", .z = human ? 1 : 2}});
            std::vector<std::string> pictures;
            for (engine::Node* part : game_.find(box)->subtree()) {
                if (const auto* picture = dynamic_cast<const engine::Sprite*>(part)) {
                    pictures.push_back(picture->pictureName().name);
                }
            }
            // Other pictures in the box and their order do not matter; the avatar and the right
            // frame must be among them.
            EXPECT_THAT(pictures, testing::IsSupersetOf(
                                      {kAvatars.at(seat), seat == kHumanSeat ? "frame_0.png" : "profile-icon_.png"}))
                << seat;
        }
        for (int team = 0; team < 2 && !places.solo; ++team) {
            expectFacts(game_, "scoreLayer",
                        {{.path = fmt::format("l{}team{}-1", team + 1, int{kBidLine}),
                          .at = {places.teamColumns.at(team) * widths, 25}}});
        }

        // Each hand opens with a header of its own three stripes.
        expectFacts(game_, "custom_item1R1",
                    {{.path = "rowPanel1R1",
                      .at = {0, 20},
                      .shown = {W, 22},
                      .anchor = {0, 1},
                      .picture = prefix + "satir_1.png"},
                     {.path = "rowPanel2R1",
                      .at = {0, 20},
                      .shown = {W, 22},
                      .anchor = {0, 1},
                      .picture = prefix + "satir_2.png"},
                     {.path = "rowPanel3R1",
                      .at = {-3, 20},
                      .shown = {W + 6, 22},
                      .anchor = {0, 1},
                      .picture = "name_panel.png"},
                     {.path = "l0R1",
                      .at = {10, 10},
                      .anchor = {0, 0.5f},
                      .color = {166, 166, 166},
                      .fontSize = 19,
                      .text = "Round 2"}});
        const auto& items = game_.find<ScoreList>("listView")->items();
        const std::vector<float> heights = {20, 50, 50, 50, 50, 50, 50, 50, 50};
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Index modulo 9 finds the place within a hand, so item 9 is the 20 high header of the
            // older one. Items 18 and 19 are the closing pair. Heights stay the same on a wider
            // screen.
            EXPECT_EQ(items[i]->size(), (engine::Size{W, i >= 18 ? 90.0f : heights[i % 9]})) << items[i]->name();
        }
    }
}

}  // namespace
}  // namespace spades::test

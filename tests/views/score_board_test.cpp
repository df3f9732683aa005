#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "services/core/settings.h"
#include "support/game/harness.h"
#include "views/score_list.h"

namespace spades::test {
namespace {

/// In the second hand the human makes a blind nil and the right seat fails a nil; its team's bags pass ten.
const ScoreLayer kTwoHands{.playerNames = {"Left", "Top", "Right", "Me"},
                           .tricksHistory = {{5, 2, 4, 2}, {6, 5, 2, 0}},
                           .bidsHistory = {{1, 2, 1, 2}, {4, 4, kNil, kBlindNil}},
                           .botPictureIndexes = {0, 12, 32}};

class ScoreBoard : public testing::Test {
protected:
    void show(const ScoreLayer& record) {
        game_.screen().removeChild("scoreLayer");
        game_.screen().add(record.showScore(false));
    }

    /// The texts of a row, from the left, with "_" for an empty cell.
    [[nodiscard]] std::string row(ScoreLine line, int hand) const {
        const std::string id = std::to_string(line) + "-" + std::to_string(hand);
        std::vector<engine::Node*> cells = game_.find("custom_item" + id)->children();
        std::ranges::stable_sort(cells, {}, [](const engine::Node* cell) { return cell->position().x; });
        std::string texts;
        for (const engine::Node* cell : cells) {
            const auto* label = dynamic_cast<const engine::Label*>(cell);
            if (!label || label->name() == "l0" + id) continue;
            texts += (texts.empty() ? "" : " ") + (label->text().empty() ? "_" : label->text());
        }
        return texts;
    }

    void SetUp() override { game_.startAsRegular(); }

    Harness game_;
};

TEST_F(ScoreBoard, ListsAPartnershipsHandsLatestFirst) {
    show(kTwoHands);
    EXPECT_EQ(row(kBidLine, 1), "0* 4 4 4 0 4");
    EXPECT_EQ(row(kMadeLine, 1), "0 5 5 6 2 8");
    EXPECT_EQ(row(kBonusLine, 1), "200 0 200 0 -100 -100");
    EXPECT_EQ(row(kTotalBagsLine, 0), "_ _ 0 _ _ 7");
    EXPECT_EQ(row(kPenaltyLine, 0), "_ _ 0 _ _ 0");
    EXPECT_EQ(row(kPenaltyLine, 1), "_ _ 0 _ _ -100");
    EXPECT_EQ(row(kTotalLine, 1), "_ _ 281 _ _ -131");

    const auto& items = game_.find<ScoreList>("listView")->items();
    ASSERT_EQ(items.size(), 2 * 9 + 2);
    EXPECT_EQ(items[0]->name(), "custom_item1R1");
    EXPECT_EQ(game_.textOf("l0R1"), "Round 2");
    EXPECT_NEAR(game_.screenBounds(*items[0]).top(), 0.8 * 960 - 45, 0.5);

    settings().bagsPenalty.set(false);
    show(kTwoHands);
    EXPECT_EQ(row(kBagsLine, 1), "_ _ - _ _ -");
    EXPECT_EQ(row(kTotalLine, 1), "_ _ 281 _ _ -31");
}

TEST_F(ScoreBoard, GivesEachSoloSeatAColumnUnderItsName) {
    keys::isSingleMode.set(1);
    show(kTwoHands);
    EXPECT_EQ(row(kBidLine, 1), "0* 4 0 4");
    EXPECT_EQ(row(kPointsLine, 1), "200 41 -100 42");
    EXPECT_FLOAT_EQ(game_.findText("Right")->position().x, game_.find("l30-1")->position().x);
}

TEST_F(ScoreBoard, ShowsABlankHandBeforeAnyHasFinished) {
    show({});
    EXPECT_EQ(row(kBidLine, 0), "0 0 0 0 0 0");
    EXPECT_EQ(row(kTotalLine, 0), "_ _ 0 _ _ 0");
    keys::isSingleMode.set(1);
    show({});
    EXPECT_EQ(row(kBonusLine, 0), "0 0 0 0");
    EXPECT_EQ(row(kTotalLine, 0), "_ _ _ _");
}

}  // namespace
}  // namespace spades::test

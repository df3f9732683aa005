#pragma once

#include "engine/scene/paused_actions.h"
#include "scenes/table/layer_switch.h"
#include "views/score_sheet.h"

namespace spades {

/// The scores over the table: between two hands, or for a look in the middle of one, during which play stands still.
class ScoreTable {
public:
    /// `record` tells how the match stands; `nextHand` is called when the table between two hands has closed.
    ScoreTable(const TableContext& table, LayerSwitch& layers, std::function<ScoreLayer()> record,
               std::function<void()> nextHand);

    /// The score button.
    void scoreStatistic();
    void showScore(bool openedByButton);
    /// Its own button, and the back key: closes it at the next frame.
    void gameChoice();
    void layOut();

    /// Null while it is closed.
    [[nodiscard]] engine::Node* layer() const { return sheet_; }

private:
    void close();

    const TableContext& table_;
    LayerSwitch& layers_;
    std::function<ScoreLayer()> record_;
    std::function<void()> nextHand_;
    engine::Handle<ScoreSheet> sheet_;
    /// Parts of the sheet, which go with it.
    engine::Node* button_ = nullptr;
    engine::Node* caption_ = nullptr;
    bool openedByButton_ = false;
    engine::PausedActions paused_;
};

}  // namespace spades

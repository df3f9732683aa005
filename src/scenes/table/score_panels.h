#pragma once

#include "engine/text/label.h"
#include "scenes/table/table_context.h"

namespace spades {

/// The two upper corners of the table. On the left the target score, the hand's number and each side's total; on the
/// right the prize and, under the ten-bag rule, each side's bags.
class ScorePanels {
public:
    explicit ScorePanels(const TableContext& table);

    void layOut();
    /// Shows the match as it stands.
    void update();

private:
    /// A captioned panel with a coloured plate for each side.
    struct Tally {
        engine::Node* caption = nullptr;
        engine::Node* back = nullptr;
        /// Blue and red, and in a solo match orange and green.
        std::vector<engine::Node*> plates;
        std::vector<engine::Label*> values;
    };

    Tally addTally(const std::string& name, const char* captionKey, engine::Vec2 anchor);
    void layOutTally(const Tally& tally, float left, float backHeight) const;

    const TableContext& table_;
    engine::Label* roundNumber_;
    Tally scores_;
    Tally bags_;
};

}  // namespace spades

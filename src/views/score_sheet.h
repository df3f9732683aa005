#pragma once

#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "views/score_list.h"

namespace spades {

/// A black layer with a title, the four players at the heads of their columns, and the score list. By itself it is the
/// score board of the result screens; the table adds a button to it.
class ScoreSheet : public engine::GradientLayer {
public:
    struct Options {
        std::string title;
        float titleSize = 45;
        bool solo = false;
        /// At the table the list explains the ten-bag penalty, and ends above the button.
        bool atTable = false;
    };

    ScoreSheet(const ScoreLayer& record, const Options& options);

    /// Fills the screen.
    void layOut(bool landscape);

private:
    ScoreColumns columns_;
    bool atTable_;
    engine::Label* title_;
    engine::Node* header_;
    engine::Node* roundIcon_;
    /// By seat.
    std::array<engine::Node*, kSeats> boxes_{};
    std::array<engine::Node*, kSeats> names_{};
    ScoreList* list_;
    bool laidOut_ = false;
};

}  // namespace spades

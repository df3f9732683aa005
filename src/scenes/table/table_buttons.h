#pragma once

#include "engine/ui/menu.h"
#include "scenes/table/hint_button.h"
#include "scenes/table/table_context.h"

namespace spades {

/// The round buttons on the rail. Exit, settings and score are always there; the hint and the look at the played
/// tricks show only on the human's turn.
class TableButtons {
public:
    struct Commands {
        std::function<void()> exit;
        std::function<void()> settings;
        std::function<void()> score;
        std::function<void()> hint;
        std::function<void()> playedCards;
    };

    TableButtons(const TableContext& table, const Commands& commands);

    void layOut();
    /// All of them, while a layer covers the table.
    void setEnabled(bool enabled) { menu_->setEnabled(enabled); }
    void getReadyForPlayer(bool ready);
    /// After a look: when it was the last free one, the video button takes the plain one's place a moment later.
    void watchSeeVisibility();
    /// Dims the video button when no video is to be had.
    void showVideoAvailable(bool available);

    /// The y on which the exit button stands.
    [[nodiscard]] float exitLevel() const { return exit_ ? exit_->position().y : 0; }

    /// Free looks at the played tricks that are left in this match; after them a look costs a video.
    int watchSeeLeft = 1;

private:
    const TableContext& table_;
    engine::Menu* menu_;
    engine::Node* settings_;
    engine::Node* exit_;
    engine::Node* score_;
    engine::Node* playedCards_;
    engine::Node* videoGlow_;
    engine::Node* video_;
    HintButton hint_;
};

}  // namespace spades

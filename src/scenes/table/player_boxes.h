#pragma once

#include "scenes/table/bot_identities.h"
#include "scenes/table/table_context.h"
#include "views/player_box.h"

namespace spades {

/// The four seats' boxes at the table.
class PlayerBoxes {
public:
    explicit PlayerBoxes(const TableContext& table) : table_(table) {}

    /// Once there is a match, and before anything else here. They last as long as the table.
    void createPlayerBoxes(const BotPictures& pictures, const engine::TextStyle& scoreStyle);
    void setPlayerBoxesLocations();

    /// Shows the seat's tricks and bid.
    void setValueOfScoreForPlayer(int seat, bool biddingStyle);
    void showScores(bool biddingStyle);
    /// Where the seat's tricks are counted on the screen.
    [[nodiscard]] engine::Vec2 scorePosition(int seat) const;

    /// A seat that is not shaded is on turn, and wears the ring. While the bid panel is open the ring stays put.
    void setPlayerShadow(int seat, bool shaded);
    void shadeAll();
    /// Dims the shaded boxes while the human decides on a bid.
    void setPlayerBoxDark(bool dark);

private:
    void addPlayerBox(SeatPortrait portrait, const engine::TextStyle& scoreStyle);

    const TableContext& table_;
    std::array<PlayerBox*, kSeats> boxes_{};
};

}  // namespace spades

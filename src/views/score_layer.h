#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "model/seats.h"

namespace spades {

/// What the score board needs to know of a match. It shares nothing with the match, so it outlives the table.
struct ScoreLayer {
    /// By seat.
    std::array<std::string, kSeats> playerNames;
    History tricksHistory;
    History bidsHistory;
    /// The avatars of seats 0 to 2.
    std::array<int, kBotSeats.size()> botPictureIndexes{};

    /// A new score board named "scoreLayer" that fills the screen. The caller adds it, and removes it to close it.
    [[nodiscard]] std::unique_ptr<engine::Node> showScore(bool isLandscape) const;
};

}  // namespace spades

#pragma once

namespace spades {

/// The durations, in seconds, that follow the game-speed option. They are tuned speed by speed and do not fall evenly.
struct TableSpeed {
    /// A computer player thinks for a time drawn from this range, less as its hand runs out.
    struct Thinking {
        float least = 0;
        float most = 0;
        bool hurries = false;
    };

    /// How long the cards on the table wait before they follow a new layout.
    float trickDelay;
    /// Before each computer player's bid.
    float botBidDelay;
    /// A card's flight to the middle, with its last small turn.
    float throwTime;
    /// A full trick lies still for this long, and then takes `collectTime` to leave.
    float collectPause;
    float collectTime;
    Thinking thinking;

    /// For a stored speed of 3 to 7; any other is the slowest.
    [[nodiscard]] static constexpr TableSpeed of(int gameSpeed) {
        // clang-format off
        switch (gameSpeed) {
            case 4:  return {0.3f, 0.7f, 0.33f, 0.2f, 0.384f, {0.6f, 1.4f, true}};
            case 5:  return {0.1f, 0.7f, 0.35f, 0.6f, 0.4f,   {0.4f, 0.4f, false}};
            case 6:  return {0.7f, 0.7f, 0.45f, 0.5f, 0.4f,   {}};
            case 7:  return {0.5f, 0.4f, 0.4f,  0.3f, 0.15f,  {}};
            default: return {1.0f, 0.7f, 0.4f,  1.0f, 0.48f,  {1.0f, 1.6f, true}};
        }
        // clang-format on
    }

    /// The pause before the card of a computer player that has played `cardsPlayed` before it. `chance` is from 0 to 1.
    [[nodiscard]] constexpr float thinkingTime(int cardsPlayed, float chance) const {
        const float haste = thinking.hurries ? static_cast<float>(cardsPlayed) : 0;
        const float least = thinking.least - 0.04f * haste;
        const float most = thinking.most - 0.08f * haste;
        return least + (most - least) * chance;
    }
};

}  // namespace spades

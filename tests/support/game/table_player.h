#pragma once

#include "scenes/table/game_scene.h"
#include "support/game/harness.h"

namespace spades::test {

/// A sensible player at the card table, who bids and plays by touches alone and goes by what the screen shows.
///
///     game.open("GameSceneTavrin");
///     ASSERT_TRUE(TablePlayer(game).playMatch());
class TablePlayer {
public:
    enum class Gesture { tap, doubleTap, drag };
    /// What the table is waiting for. With a layer of its own over it, or away from it, nothing.
    enum class Prompt { nothing, blindNilOffer, bid, card, consent, nextHand };

    struct Style {
        /// Without one, the tap or double tap that the options ask for.
        std::optional<Gesture> gesture;
        /// Bid whenever it may be; `kBlindNil` takes the offer. Without one, what the hand is worth.
        std::optional<int> bid;
    };

    explicit TablePlayer(Harness& game, Style style = {}) : game_(game), style_(style) {}

    /// Null when another screen is running.
    [[nodiscard]] GameSceneTavrin* table() const;
    [[nodiscard]] Prompt prompt() const;
    /// Answers the prompt, and returns whether there was one.
    bool act();

    // Each of these returns false when play has stalled, or the table has gone before its time.

    /// `done` is asked after every frame in which the player is not touching the screen.
    [[nodiscard]] bool playUntil(const std::function<bool()>& done);
    [[nodiscard]] bool playUntil(Prompt wanted);
    /// Up to the score table, or the end of the match.
    [[nodiscard]] bool playHand();
    /// Until the table has given way to another screen.
    [[nodiscard]] bool playMatch();

    /// The cards in the fan, from the bottom of the stack.
    [[nodiscard]] std::vector<CardNode*> hand() const { return cardsNamed("handCard"); }
    /// The cards in the middle, in playing order.
    [[nodiscard]] std::vector<CardNode*> trick() const { return cardsNamed("trickCard"); }
    /// Those of the hand that are not greyed.
    [[nodiscard]] std::vector<CardNode*> playable() const;
    /// A point at which a finger meets that card of the hand. Throws when none of it shows.
    [[nodiscard]] engine::Vec2 exposedPoint(const CardNode& card) const;
    void play(const CardNode& card);

private:
    [[nodiscard]] std::vector<CardNode*> cardsNamed(std::string_view name) const;
    [[nodiscard]] int chooseBid() const;
    [[nodiscard]] const CardNode& chooseCard() const;

    Harness& game_;
    Style style_;
};

/// The human's cards in the model, as shorthands, in the order held.
[[nodiscard]] std::vector<std::string> humanHand(const Game& match);

/// Presses the button and lifts the finger from it, and lets no frame end after that: the screen that it opens has been
/// made to take over, and the old one still runs below it.
void release(Harness& game, std::string_view button);

}  // namespace spades::test

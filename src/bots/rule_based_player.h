/*
 * Joins a strategy to a seat: the player owns the hand, and the strategy chooses from it. Each
 * turn filters the hand by the strategy's rules, asks for one card and removes it. The start of a
 * game and the cards played are passed on to the strategy, whose tracking can also be saved and
 * restored.
 */
#pragma once

#include "bots/play_logic2.h"
#include "bots/play_logic_single1.h"

namespace spades {

/// A computer seat: it offers its strategy the legal cards and gives up the one chosen.
template <class Logic, enumPlayerType Kind>
class RuleBasedPlayer final : public Player {
public:
    RuleBasedPlayer(std::string displayName, int seatNumber)
        : Player(std::move(displayName), seatNumber, Kind), logic(seatNumber) {}

    Logic logic;

    [[nodiscard]] bool setDebug() const override { return false; }
    Card* humanPlayedCard(int /*index*/) override { return nullptr; }
    [[nodiscard]] int Bid() const override { return logic.Bid(hand); }

    // The chosen pointer must be one held in the hand. Any other erases nothing and gives null, so
    // a card is returned only when it has really left the hand.
    Card* performAction(const Cards& /*stock*/, const Cards& table) override {
        const Cards playable =
            Logic::cardsWhere(hand, [this](const Card& card) { return logic.checkRound(card, seat); });
        Card* chosen = logic.play(playable, table);
        return std::erase(hand, chosen) > 0 ? chosen : nullptr;
    }

    void beforeGameStart(const Game& game) override { logic.beforeGameStart(seat, game); }
    void notifyPlay(const Cards& trick, int playedBy, const Card& card) override {
        logic.notifyPlay(trick, playedBy, card);
    }
    [[nodiscard]] std::optional<BotTrackingState> saveTracking() const override { return logic.save(); }
    void restoreTracking(const BotTrackingState& state, const Game& game) override {
        logic.setValues(state, seat, game);
    }
};

using RuleBasedPlayer1 = RuleBasedPlayer<PlayLogic1, enumPlayerType::ruleBased1>;
using RuleBasedPlayer2 = RuleBasedPlayer<PlayLogic2, enumPlayerType::ruleBased2>;
using RuleBasedPlayerSingle = RuleBasedPlayer<PlayLogicSingle1, enumPlayerType::ruleBasedSingle>;

}  // namespace spades

#pragma once

#include "match/spades.h"

namespace spades::test {

inline constexpr std::array kBotKinds{enumPlayerType::ruleBased1, enumPlayerType::ruleBased2,
                                      enumPlayerType::ruleBasedSingle};

/// A table without a screen. It drives a match through the same calls as the real one, a step at a time, so that a test
/// can stop wherever the real one could be interrupted. Its human bids and plays at random, within the rules.
class BlindTable final : public BotDelegate {
public:
    /// What the next step does.
    enum class Next { bid, land, gather, takeHumanCard, endHand, deal, nothing };

    /// A new match against that kind of computer player.
    explicit BlindTable(enumPlayerType bots);
    /// A saved match, exactly as it was. Call `resume` before the first step.
    explicit BlindTable(const SavedGameDocument& document);

    void resume();
    void step();
    /// Steps until the next step would be `wanted`, or nothing more can happen.
    void playUntil(Next wanted);

    [[nodiscard]] Game& game() const { return *driver_.game; }
    [[nodiscard]] SavedGameDocument save() const { return game().save(saved); }

    Next next = Next::bid;
    SavedTable saved{.gameIsInBiddingMode = true, .handNotShownYet = true};
    HandResult lastResult;

    void botPlayedCard(int /*seat*/, Player* /*player*/, Card* /*card*/, int /*trick*/, bool /*instant*/) override;
    void roundEnded() override { next = Next::gather; }
    void MakeCardsMoveAvailable(bool lock) override;
    void getReadyForPlayer(bool /*ready*/) override { next = Next::takeHumanCard; }
    void printDeck(bool /*deal*/, bool /*clearOld*/, bool /*faceUp*/) override {}
    void PlaceCardsWhenNewOrientation(float /*unused*/) override {}
    void setPlayerShadow(int /*seat*/, bool /*shaded*/) override {}
    void hintOperations(bool /*start*/) override {}
    void clearCardHint() override {}

private:
    void takeOneBid();
    void playForHuman();

    Spades driver_;
};

/// Gives any text to the reader of saved matches and, if that accepts it, plays the hand out, hints and all, and deals
/// the next. Throws when play sticks or leads to a document that the reader refuses. Returns whether it was accepted.
bool playOutSavedGame(std::string_view text);

}  // namespace spades::test

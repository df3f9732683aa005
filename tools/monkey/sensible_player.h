#pragma once

#include "monkey/ad_network.h"
#include "support/game/table_player.h"

namespace spades::monkey {

/// Takes over when the monkey has done, to show that the game is not stuck: closes what is open, plays the hand to its
/// score, finishes or leaves the match, and gets to a main menu that answers. Throws a `Fault` where that fails.
class SensiblePlayer {
public:
    SensiblePlayer(test::Harness& game, AdNetwork& ads, std::function<void()> pressBack)
        : game_(game), ads_(ads), pressBack_(std::move(pressBack)) {}

    /// Under some rules no match ends, so it is left after `mostHands`.
    void goHome(int mostHands);

private:
    void closeLayers();
    void playHand();
    void leaveMatch();
    void goBack();
    void tap(std::string_view path);
    /// Lets advertisements end, and whatever they or the last move have set off come to rest.
    void pause();
    [[nodiscard]] bool isBetweenHands() const;

    test::Harness& game_;
    AdNetwork& ads_;
    std::function<void()> pressBack_;
    test::TablePlayer player_{game_};
};

}  // namespace spades::monkey

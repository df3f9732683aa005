#pragma once

#include "scenes/table/layer_switch.h"
#include "scenes/table/player_boxes.h"
#include "scenes/table/spades_animation.h"
#include "scenes/table/trick_area.h"

namespace spades {

/// The thirteen tricks of a hand, as the match reports them. The match decides whose turn it is; each report starts an
/// animation, and the end of that animation asks the match for the next step.
class CardPlay final : public BotDelegate {
public:
    CardPlay(const TableContext& table, TableButtons& buttons, PlayerBoxes& boxes, HandFan& fan, Hints& hints,
             LayerSwitch& layers, std::function<void()> handEnded);

    /// After the bidding.
    void start();
    /// Lays the saved trick on the table, and takes one step from there.
    void resume();
    /// After a trick has been collected: the next one, or the end of the hand.
    void spriteHided();

    [[nodiscard]] bool awaitsHumanCard() const { return awaitsHumanCard_; }
    /// False, with nothing changed, when the rules refuse the card.
    bool playHumanCard(CardNode& node);
    void layOut();

    void botPlayedCard(int seat, Player* player, Card* card, int trickNumber, bool instant) override;
    void printDeck(bool deal, bool clearOld, bool faceUp) override;
    void roundEnded() override;
    void MakeCardsMoveAvailable(bool lock) override { fan_.MakeCardsMoveAvailable(lock); }
    void PlaceCardsWhenNewOrientation(float /*unused*/) override { trick_.PlaceCardsWhenNewOrientation(); }
    void getReadyForPlayer(bool ready) override;
    void setPlayerShadow(int seat, bool shaded) override { boxes_.setPlayerShadow(seat, shaded); }
    void hintOperations(bool start) override { hints_.hintOperations(start); }
    void clearCardHint() override { hints_.clearCardHint(); }

private:
    /// A card has landed.
    void spriteMoveFinished(int seat);
    /// The spades animation has had its time, and play goes on.
    void removeAnimation();

    const TableContext& table_;
    TableButtons& buttons_;
    PlayerBoxes& boxes_;
    HandFan& fan_;
    Hints& hints_;
    LayerSwitch& layers_;
    std::function<void()> handEnded_;
    TrickArea trick_{table_};
    SpadesAnimation spadesAnimation_{table_};
    bool awaitsHumanCard_ = false;
};

}  // namespace spades

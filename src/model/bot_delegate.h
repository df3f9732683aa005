#pragma once

namespace spades {

struct Card;
class Player;

/// How a `Game` reports to the table that shows it. The game never waits and has no timer: it makes its report and
/// returns, and the table calls it again when the card has landed or the trick has been gathered.
class BotDelegate {
public:
    virtual ~BotDelegate() = default;

    /// Stored at every new hand.
    Player* humanSeatPlayer = nullptr;
    /// Spades have just been broken. The game sets it; the table clears it when it shows that.
    bool spadesBrokenPending = false;
    /// Set by the table once it has shown that in this hand. The game clears both flags at every new hand.
    bool spadesAnimationShown = false;
    /// A computer seat had no card to play, and play has stopped.
    bool botHadNoCard = false;
    /// What the trick just closed was worth.
    int lastTrickPoints = 0;

    /// A computer seat's card is on the trick. Call `Game::playNextHand` once it has landed.
    virtual void botPlayedCard(int seat, Player* player, Card* card, int trickNumber, bool instant) = 0;
    /// Lays out the human's hand. Only the table itself calls it.
    virtual void printDeck(bool deal, bool clearOld, bool faceUp) = 0;
    /// A trick has closed and `firstPlayer` took it: gather it, then call `Game::continueRound`, or end the hand after
    /// the thirteenth. Also called, with nothing to gather or call, as a hand's first trick starts.
    virtual void roundEnded() = 0;
    /// False, at the human's turn: mark the legal cards `playable`. True: lock them all.
    virtual void MakeCardsMoveAvailable(bool lock) = 0;
    /// Puts the cards of the trick back in their places.
    virtual void PlaceCardsWhenNewOrientation(float unused) = 0;
    /// True, last at the human's turn: wait for the user's card, then call `Game::playHumanCard`.
    virtual void getReadyForPlayer(bool ready) = 0;
    /// False lights the seat that is about to act.
    virtual void setPlayerShadow(int seat, bool shaded) = 0;
    /// Starts or stops the repeating card hint.
    virtual void hintOperations(bool start) = 0;
    virtual void clearCardHint() = 0;
};

}  // namespace spades

#pragma once

#include <optional>
#include <string>

#include "model/card.h"
#include "model/seats.h"

namespace spades {

class Game;

/// The kind of a seat. The numbers are stored in saved matches.
enum class enumPlayerType {
    /// Asks the match driver to choose the computer players.
    any = 0,
    human = 1,
    ruleBased1 = 3,
    ruleBased2 = 4,
    ruleBasedSingle = 5,
};

/// What a computer player has learnt of the cards in this hand.
struct BotTrackingState {
    using SuitFlags = std::array<bool, kSuits>;
    static constexpr SuitFlags kEverySuit{true, true, true, true};

    /// By seat, then by suit: that seat may still hold that suit.
    std::array<SuitFlags, kSeats> playerSuits{kEverySuit, kEverySuit, kEverySuit, kEverySuit};
    /// By suit, ascending: the values believed to be in the other three hands.
    std::array<std::vector<CardValue>, kSuits> unplayedValues;

    friend bool operator==(const BotTrackingState&, const BotTrackingState&) = default;
};

/// All of a seat that is plain data, its cards aside.
struct PlayerState {
    std::string name;
    /// Tricks taken since the match began.
    int points = 0;
    int playerBid = kNoBid;
    /// Copies of the other seats' bids, made by `Game::neighboursBid`.
    int partnerBid = kNoBid;
    int nextPlayerBid = kNoBid;
    int previousPlayerBid = kNoBid;
};

/// One seat at the table.
class Player : public PlayerState {
public:
    /// Half-open range of positions in a list of cards; both ends are -1 when there is none.
    struct SuitRange {
        int start = -1;
        int end = -1;

        [[nodiscard]] int getRange() const { return end - start; }
        void InitializeInstanceFields() { start = end = 0; }
    };

    Player(std::string displayName, int seatNumber, enumPlayerType kind);
    virtual ~Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// In `handOrder` after every sort.
    Cards hand;
    int seat;
    const enumPlayerType playerType;

    /// Stamps the card as this seat's and appends it.
    void addToHand(Card* card);
    /// Also renumbers the cards' `handIndex`.
    void sortHand();
    void clearHand() { hand.clear(); }
    /// Whether the hand holds a card of the suit.
    [[nodiscard]] bool checkSuit(Suit suit) const;
    /// True for an empty hand too.
    [[nodiscard]] bool hasAllSpades() const;

    [[nodiscard]] std::string getName() const { return name; }
    [[nodiscard]] int getPoints() const { return points; }
    void addPoints(int tricks) { points += tricks; }

    /// Despite its name, a question: does this seat want the game in debug mode?
    [[nodiscard]] virtual bool setDebug() const = 0;
    /// Gives up a card for the trick on the table; null when the seat has none. `stock` holds the cards played so far.
    virtual Card* performAction(const Cards& stock, const Cards& table) = 0;
    /// The human's seat gives up the card at that position; any other seat, or a position outside the hand, gives null.
    virtual Card* humanPlayedCard(int index) = 0;
    /// What a computer player would bid with this hand. Nothing is recorded.
    [[nodiscard]] virtual int Bid() const = 0;

    // How the game keeps a computer player informed.
    virtual void beforeGameStart(const Game& /*game*/) {}
    /// `trick` already includes the card.
    virtual void notifyPlay(const Cards& /*trick*/, int /*playedBy*/, const Card& /*card*/) {}
    [[nodiscard]] virtual std::optional<BotTrackingState> saveTracking() const { return std::nullopt; }
    virtual void restoreTracking(const BotTrackingState& /*state*/, const Game& /*game*/) {}

    // Not used in play.
    [[nodiscard]] static Suit getFirstSuit(const Cards& cards);
    /// The first unbroken run of the suit.
    [[nodiscard]] static SuitRange getSuitRange(Suit suit, const Cards& cards);
    /// These two look at the hand from `first` up to, but not including, `last`. A card that is not there gives -1.
    [[nodiscard]] int FindCardIndex(Suit suit, CardValue value, int first, int last) const;
    [[nodiscard]] int getNumberOfCardsInSuit(Suit suit, int first, int last) const;
    void shuffleHand() { shuffleCards(hand); }
    void printHand() const;
    void clearPlayer();
    void InitializeInstanceFields() { clearPlayer(); }
};

/// Whoever can give up the card that the user chose.
class HumanPlayerDelegate {
public:
    virtual ~HumanPlayerDelegate() = default;
    virtual Card* humanPlayedCard(int index) = 0;
};

/// The user's seat. Its bids and cards are chosen at the table, not here.
class HumanPlayer final : public Player, public HumanPlayerDelegate {
public:
    explicit HumanPlayer(std::string displayName) : Player(std::move(displayName), kHumanSeat, enumPlayerType::human) {}

    [[nodiscard]] bool setDebug() const override { return false; }
    Card* performAction(const Cards& /*stock*/, const Cards& /*table*/) override { return humanPlayedCard(0); }
    Card* humanPlayedCard(int index) override;
    [[nodiscard]] int Bid() const override { return playerBid; }
};

}  // namespace spades

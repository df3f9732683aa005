#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/game_state.h"
#include "model/player.h"
#include "model/trumps.h"

// A match in progress, as plain data, as JSON text and as a file.
//
//   To save:    writeSavedGame(game.save(table))
//   To resume:  readSavedGame, removeSavedGame, Spades::playTheGame, Game::prepareResume

namespace spades {

/// What the table itself keeps in the document.
struct SavedTable {
    /// From the deal to the human's bid. Files that lack `handNotShownYet` kept it up to the first card.
    bool gameIsInBiddingMode = false;
    /// The human has not yet seen the cards of this hand, and so may still bid blind nil on them. Older files lack it;
    /// a bidding saved in one of them is begun again from the first bid.
    std::optional<bool> handNotShownYet = false;
    bool PassCardsPutBelow = true;
    /// The avatars of seats 0 to 2, each below `kAvatarCount`.
    std::array<int, kBotSeats.size()> botPictureIndexes{};
    /// Free looks at the played tricks; never read back as more than 1.
    int watchSeeLeft = 1;
};

struct SavedSeat {
    PlayerState state;
    enumPlayerType playerType = enumPlayerType::any;
    /// A computer seat's knowledge.
    std::optional<BotTrackingState> tracking;
    std::vector<Card> hand;
};

struct SavedGameDocument {
    SavedTable table;
    GameState state;
    bool spadesBrokenPending = false;
    bool spadesAnimationShown = false;
    std::vector<Card> currentTrick;
    std::array<SavedSeat, kSeats> seats;
    std::vector<Card> stock;
    std::vector<Card> drawnCards;
    bool needsInit = false;
    /// Not in the text: the reader tells it from the cards.
    Trumps trumps{};

    [[nodiscard]] bool solo() const { return seats[0].playerType == enumPlayerType::ruleBasedSingle; }
};

[[nodiscard]] std::string printSavedGame(const SavedGameDocument& document);
/// Takes any text. Gives a document from which play can safely go on, or nothing, with the reason in the log.
[[nodiscard]] std::optional<SavedGameDocument> parseSavedGame(std::string_view text);
/// Whether a text claims to be a whole saved match. `parseSavedGame` may still refuse it.
[[nodiscard]] bool looksLikeSavedGame(std::string_view text);

/// Does the file hold something to resume? The file stays as it is.
[[nodiscard]] bool hasSavedGame();
/// The same test, as the start-up makes it to choose its first screen, with one reading of the file. A file that holds
/// nothing to resume is left without a match, and what it held is logged as refused unless it was no match at all: a
/// match cut short is lost, and somebody should hear of it. A file that cannot be read is neither resumed nor touched,
/// by the start or by a later reset while it stays, and the log says why.
[[nodiscard]] bool keepSavedGameToResume();
/// False when the file could not be written.
[[nodiscard]] bool writeSavedGame(const SavedGameDocument& document);
/// Nothing when there is no match in the file, a damaged one or a file that cannot be read. The file stays as it is.
[[nodiscard]] std::optional<SavedGameDocument> readSavedGame();
/// Leaves the file without a match, unless it is one that the start-up left as it is.
void removeSavedGame();

}  // namespace spades

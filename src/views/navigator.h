#pragma once

namespace spades {

struct ScoreLayer;

/// The codes under "profileScreen" and "settingsScreen": where those two screens go back to.
enum ReturnScreen : int { kReturnToMainMenu = 1, kReturnToBet = 2, kReturnToRooms = 5, kReturnToShop = 6 };

/// How a screen asks for the next one without knowing it. Each call builds that screen at once and has it take over at
/// the end of the frame. The caller has already stored what the next screen reads, and loaded its sprite sheet.
class Navigator {
public:
    virtual ~Navigator() = default;

    virtual void openMainMenu(bool mayOfferSisterGame) = 0;
    virtual void openRooms() = 0;
    virtual void openBet() = 0;
    virtual void openRules() = 0;
    virtual void openWheel() = 0;
    virtual void openShop() = 0;
    virtual void openProfile() = 0;
    virtual void openOptions() = 0;
    /// For a new match, whose stake has been taken.
    virtual void openTable() = 0;
    virtual void openSavedTable() = 0;
    virtual void openWin(const ScoreLayer& score) = 0;
    virtual void openLose(const ScoreLayer& score) = 0;
};

}  // namespace spades

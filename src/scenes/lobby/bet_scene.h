#pragma once

#include <optional>

#include "views/bottom_bar.h"

namespace spades {

class ModeSelector;
class PlaySection;
class StakePicker;
class TargetPicker;

/// The last step before the table: the stake and the target score of a match in the stored "selectedroom". Playing
/// takes the stake from the balance. Its sheet is "bet.plist".
class BetScene final : public Screen {
public:
    [[nodiscard]] static std::unique_ptr<Screen> createScene(Navigator& navigator);

    explicit BetScene(Navigator& navigator);

private:
    void CreateUI();
    void drawLayout(bool entrance);
    void applicationHasNewRotation() override { drawLayout(false); }
    void touchEnded(const engine::Touch& touch);

    /// Stores the target together with the present stake, and shows it.
    void SetGameType(int target);
    void SetGameMode(bool solo);

    void GoToGameScene();
    /// Back to wherever the room was chosen, which may be the main menu.
    void GoToGameRooms();

    bool singleMode_ = false;

    // Made by `CreateUI`, in drawing order.
    engine::Node* background_ = nullptr;
    engine::Node* shade_ = nullptr;
    std::optional<BottomBar> bottomBar_;
    ModeSelector* mode_ = nullptr;
    StakePicker* stake_ = nullptr;
    TargetPicker* target_ = nullptr;
    PlaySection* play_ = nullptr;
    engine::Node* backButton_ = nullptr;
    engine::Node* title_ = nullptr;
};

}  // namespace spades

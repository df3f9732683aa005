/*
 * Declares a screen that builds its nodes once and afterwards only moves them.
 */
#pragma once

#include <optional>

#include "scenes/profile/profile_editor.h"
#include "scenes/profile/statistics_panel.h"
#include "views/screen.h"

namespace spades {

/// The player's avatar and name, both to be changed here, above the statistics.
class ProfileScene final : public Screen {
public:
    explicit ProfileScene(Navigator& navigator);
    [[nodiscard]] static std::unique_ptr<Screen> createScene(Navigator& navigator);

private:
    void CreateUI();
    void drawLayout();
    void applicationHasNewRotation() override { drawLayout(); }
    void touchEnded(const engine::Touch& touch);
    void goBack();

    Node* background_ = nullptr;
    Node* backButton_ = nullptr;
    Node* achievementsButton_ = nullptr;
    Node* title_ = nullptr;
    // This and the statistics stay empty until CreateUI, because they add their nodes to the
    // screen as they are constructed. Later code dereferences them unchecked.
    std::optional<ProfileEditor> editor_;
    std::optional<StatisticsPanel> statistics_;
};

}  // namespace spades

/*
 * Declares the rules page, where one layout routine serves both the first showing and every
 * rotation.
 */
#pragma once

#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "views/close_button.h"

namespace spades {

/// The guide to the game: one long text that scrolls.
class RulesScene final : public Screen {
public:
    [[nodiscard]] static std::unique_ptr<Screen> createScene(Navigator& navigator) {
        return std::make_unique<RulesScene>(navigator);
    }

    explicit RulesScene(Navigator& navigator);

private:
    void drawLayout();
    void applicationHasNewRotation() override { drawLayout(); }
    void layOutText();
    void GoToMainMenuScene();

    engine::Sprite* background_;
    // Declared before rulesLabel_, because members are initialised in this order and the label is
    // added to this view's content.
    engine::ScrollView* scrollView_;
    engine::Label* rulesLabel_;
    CloseButton closeButton_;
    engine::Label* titleLabel_;
};

}  // namespace spades

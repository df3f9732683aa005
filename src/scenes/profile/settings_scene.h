#pragma once

#include <optional>

#include "engine/ui/scroll_view.h"
#include "scenes/profile/option_list.h"
#include "scenes/profile/profile_editor.h"
#include "scenes/profile/trump_box.h"
#include "views/screen.h"

namespace spades {

/// The options: one long list of the player's profile and every rule and habit of play. Each change is stored as the
/// touch that makes it ends.
class SettingsScene final : public Screen {
public:
    explicit SettingsScene(Navigator& navigator);
    [[nodiscard]] static std::unique_ptr<Screen> createScene(Navigator& navigator);

private:
    void CreateUI();
    void addBackButton();
    void addRows();
    void drawLayout();
    void applicationHasNewRotation() override { drawLayout(); }

    void scrollEvent(engine::ScrollEvent event);
    void touchEnded(const engine::Touch& touch);
    void refresh();
    void createComboBox();
    void closeComboBox();
    void goBack();

    Node* background_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    Node* backButton_ = nullptr;
    Node* title_ = nullptr;
    std::optional<ProfileEditor> editor_;
    std::optional<OptionList> rows_;
    engine::Slider* gameSpeedSlider_ = nullptr;
    /// The list's height in portrait.
    float listHeight_ = 0;

    Node* trumpButton_ = nullptr;
    engine::Sprite* trumpPicture_ = nullptr;
    engine::Handle<TrumpBox> trumpBox;
    float trumpBoxTop = 0;

    /// The present touch has scrolled the list, and so changes nothing.
    bool touchSwallowed = false;
};

}  // namespace spades

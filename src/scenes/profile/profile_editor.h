#pragma once

#include "engine/ui/text_field.h"
#include "scenes/profile/avatar_picker.h"

namespace spades {

/// The avatar carousel and the name field, which store each change at once. Its nodes belong to `parent`.
class ProfileEditor final : private VundPickerViewProfileDelegate {
public:
    explicit ProfileEditor(engine::Node& parent);
    ProfileEditor(const ProfileEditor&) = delete;
    ProfileEditor& operator=(const ProfileEditor&) = delete;

    /// How far below the top the name's caption and box lie in portrait, where they are under the carousel.
    struct NameDepths {
        float caption;
        float box;
    };
    void layOut(float top, NameDepths portrait);

private:
    void pickerViewProfileIndexChanged(int pickerTag, int index) override;
    void txtChange();

    VundPickerViewProfile* carousel_;
    engine::Node* caption_;
    engine::Node* box_;
    engine::TextField* field_;
};

}  // namespace spades

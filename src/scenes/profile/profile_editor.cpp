/*
 * Builds the avatar carousel and the name field inside a parent node and writes what the player
 * changes to the settings. The constructor fills both from the stored profile and then listens:
 * the carousel reports through the delegate, the field through a callback. The owner must call
 * layOut after construction and after each change of screen size, since the constructor places
 * nothing.
 */
#include "scenes/profile/profile_editor.h"

#include <algorithm>

#include "engine/render/viewport.h"
#include "engine/scene/sprite.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "views/avatar_pictures.h"
#include "views/player_info_layer.h"
#include "views/text_styles.h"

namespace spades {
namespace {

using namespace engine;

constexpr float kAvatarSide = 160;
constexpr Size kNameBox{300, 70};
constexpr int kLongestName = 12;

std::unique_ptr<VundPickerViewProfile> makeCarousel() {
    std::vector<std::unique_ptr<Node>> avatars;
    avatars.reserve(avatarPictures.size());
    for (const char* picture : avatarPictures) {
        // The name is built before the picture joins the list, so the nodes are called n0, n1 and
        // so on.
        avatars.push_back(PlayerInfoLayer::createProfileImage({kAvatarSide, kAvatarSide}, picture,
                                                              "n" + std::to_string(avatars.size())));
    }
    const Size visible = visibleSize();
    // Uses the shorter side of the screen, so that the carousel still fits after a rotation;
    // layOut moves it but never resizes it.
    auto carousel = std::make_unique<VundPickerViewProfile>(Size{std::min(visible.width, visible.height), kAvatarSide});
    carousel->initOptions(std::move(avatars), settings().settingAvatar(), true);
    return carousel;
}

}  // namespace

ProfileEditor::ProfileEditor(Node& parent)
    : carousel_(parent.add(makeCarousel(), {.name = "carousel", .z = 1})),
      caption_(parent.add(label(localize("OPT_PR_PNAME"), heavy(28, kTan)))),
      box_(parent.add(sprite(file("name_box.png")))),
      field_(
          parent.add(std::make_unique<TextField>(localize("OPT_PR_NAME"), heavy(35, kCream)), {.name = "nameField"})) {
    // Set after makeCarousel has chosen the stored avatar, so that first choice cannot come back
    // here as a change. The carousel and the field's callback both keep a pointer to this object,
    // which therefore must stay at its address.
    carousel_->delegate = this;
    playerAvatarPicture();
    field_->setMaxLength(kLongestName);
    field_->setTouchSize(kNameBox);
    field_->setText(settings().settingProfilePlayerName());
    field_->onEditingEnded([this] { txtChange(); });
}

void ProfileEditor::layOut(float top, NameDepths portrait) {
    const Size visible = visibleSize();
    const bool landscape = visible.isLandscape();
    const float nameX = (landscape ? 0.8f : 0.5f) * visible.width;
    // Landscape puts the name beside the carousel at fixed depths and ignores the caller's
    // portrait ones.
    const NameDepths depths = landscape ? NameDepths{100, 155} : portrait;

    carousel_->setPosition({0, top - (landscape ? 235 : 260)});
    caption_->setPosition({nameX, top - depths.caption});
    field_->setPosition({nameX, top - depths.box});
    // The box copies the field's position, so the field has to be placed first.
    glide(box_, field_->position(), kNameBox);
}

void ProfileEditor::pickerViewProfileIndexChanged(int /*pickerTag*/, int index) {
    settings().profile.set(index);
    playerAvatarPicture();
}

void ProfileEditor::txtChange() {
    // Runs when editing ends, so half-typed names are not stored.
    settings().name.set(field_->text());
}

}  // namespace spades

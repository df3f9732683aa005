#pragma once

#include "engine/text/label.h"

/// The player bar of the lobby and result screens: avatar, level, coins, name and experience. It has no state of its
/// own: its nodes are children of the screen, found again by name, and show what `Settings` holds.
namespace spades::PlayerInfoLayer {

struct Style {
    /// The middle of the avatar, or of the level badge when there is none.
    engine::Vec2 at{48, 48};
    bool avatarVisible = true;
    bool nameVisible = true;
};

/// Adds the bar's nodes below the screen's edge, from where the first `resize` brings them in.
void createPlayerLayer(engine::Node& screen, const Style& style = {});
/// Returns the right end of the panel as it stands now.
engine::Vec2 resize(engine::Node& screen, const Style& style = {}, bool animated = true);

/// Null on a screen without a bar.
[[nodiscard]] engine::Label* coinLabel(const engine::Node& screen);
[[nodiscard]] engine::Node* profileImage(const engine::Node& screen);
/// Shows the stored balance, as the bar first does.
void showBalance(engine::Node& screen);
/// Shows the stored frame.
void setProfileImageFrame(engine::Node& screen);

/// A round avatar, anchored at its middle, that fades with its node. Unless `fullSize` it is inset to fit the opening
/// of a frame of that `size`.
[[nodiscard]] std::unique_ptr<engine::Node> createProfileImage(engine::Size size, const std::string& pictureFrame,
                                                               std::string name, bool fullSize = false);

/// How far above the middle of its frame an avatar sits.
[[nodiscard]] constexpr float getProfileImageBottomOffset(float height) {
    return height * 0.04255319f * 0.5f;
}

}  // namespace spades::PlayerInfoLayer

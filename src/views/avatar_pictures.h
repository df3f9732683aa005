#pragma once

#include <array>
#include <string>

#include "engine/render/picture.h"
#include "services/core/settings.h"

namespace spades {

/// The sprite frames of the avatars, by the stored avatar number.
inline constexpr std::array<const char*, kAvatarCount> avatarPictures{
    "1.jpg",  "2.jpg",  "3.jpg",  "4.jpg",  "5.jpg",  "6.jpg",  "7.jpg",  "8.jpg",  "9.jpg",  "10.jpg", "11.jpg",
    "12.jpg", "13.jpg", "14.jpg", "15.jpg", "16.jpg", "17.jpg", "18.jpg", "19.jpg", "20.jpg", "21.jpg", "1.png",
    "2.png",  "3.png",  "4.png",  "5.png",  "6.png",  "7.png",  "8.png",  "9.png",  "10.png", "11.png", "12.png"};

/// The player's avatar. Brings `Settings::profilePictureFile` up to date on the way.
inline const std::string& playerAvatarPicture() {
    return settings().profilePictureFile = avatarPictures.at(settings().settingAvatar());
}

[[nodiscard]] inline engine::PictureName avatarFramePicture(int index) {
    return engine::frame("frame_" + std::to_string(index) + ".png");
}

/// The frame that the player has chosen in the shop.
[[nodiscard]] inline engine::PictureName playerFramePicture() {
    return avatarFramePicture(settings().frame.get());
}

}  // namespace spades

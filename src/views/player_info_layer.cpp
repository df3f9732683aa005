/*
 * Builds the player bar as named children of a screen, and later finds them by those names to
 * place and refresh them. createPlayerLayer adds the nodes at provisional spots and fills in the
 * balance; resize gives them their final places and sizes, so it follows creation and may be
 * repeated. Both measure from the middle of the level badge. Level and name are read once at
 * creation, while balance, frame and experience are read again by showBalance,
 * setProfileImageFrame and resize.
 */
#include "views/player_info_layer.h"

#include <algorithm>

#include "engine/render/viewport.h"
#include "engine/scene/clip.h"
#include "engine/scene/sprite.h"
#include "services/core/experience.h"
#include "services/core/money_format.h"
#include "services/money_font.h"
#include "services/nodeutils.h"
#include "views/avatar_pictures.h"
#include "views/text_styles.h"

namespace spades::PlayerInfoLayer {
namespace {

using namespace engine;

constexpr Size kAvatar{90, 90};
constexpr Size kBadge{70, 70};
constexpr Size kPanel{190, 46.5};
constexpr Size kCoin{27, 27};
constexpr Size kExperienceTrack{155, 5};

/// The opening of an avatar frame of that size.
Size discIn(Size avatarFrame) {
    // The rim takes 14 of every 180 units on each side: a frame of 90 by 90 loses 90 * 28 / 180 =
    // 14 and leaves a disc of 76 by 76.
    const float inset = avatarFrame.height * 2 * 14 / 180;
    return {avatarFrame.width - inset, avatarFrame.height - inset};
}

// With the default style the badge lies at (93, 48), half an avatar's width right of the avatar's
// middle. Without an avatar it takes `style.at` itself.
Vec2 badgeMiddle(const Style& style) {
    return style.at + Vec2{style.avatarVisible ? 45 : 0, 0};
}

// The panel is anchored at its left end, so its scaled width leads to the right one: 83 + 190 =
// 273 in the default style. Without a panel the result is the zero vector.
Vec2 panelRightEnd(const Node& screen) {
    const Node* panel = screen.child("imgProfileBar");
    return panel ? panel->position() + Vec2{panel->scaledSize().width, 0} : Vec2{};
}

float experienceWidth() {
    // The minimum of 1 keeps a goal of zero from dividing, and the clamp keeps the fill inside the
    // track. Half the goal gives 77.5, cut to 77.
    const double goal = std::max(1, Experience().nextLevelExperience(settings().playerXLevel.get()));
    return static_cast<float>(
        std::trunc(std::clamp(settings().playerXExperince.get() / goal, 0.0, 1.0) * kExperienceTrack.width));
}

}  // namespace

void createPlayerLayer(Node& screen, const Style& style) {
    const int level = settings().playerXLevel.get();
    // Only the default position starts out of sight, at a height of -100. Any other `style.at` is
    // used as it stands.
    const Vec2 avatar{style.at.x, style.at == Style{}.at ? -100 : style.at.y};
    const auto fromBadge = [&](float x) { return Vec2{badgeMiddle(style).x + x, avatar.y}; };
    const bool shown = style.avatarVisible;

    // clang-format off
    screen.add(createProfileImage(kAvatar, playerAvatarPicture(), "imgProfile"), {.at = avatar, .visible = shown});
    screen.add(sprite(playerFramePicture()),           {.name = "imgProfileBackground", .at = avatar, .scaledTo = kAvatar, .visible = shown});
    screen.add(sprite(frame("level_icon.png")),        {.name = "imgLevel", .at = fromBadge(0), .scaledTo = kBadge, .z = 2});
    screen.add(label(std::to_string(level), centered(heavy(level > 99 ? 18 : 22))), {.name = "lblExp", .at = fromBadge(-4), .z = 3});
    screen.add(sprite(frame("profile_bet.png")),       {.name = "imgProfileBar", .anchor = anchor::kLeft, .at = fromBadge(-10), .scaledTo = kPanel});
    screen.add(sprite(frame("xp_progress_bg.png")),    {.name = "experienceBack", .anchor = anchor::kLeft, .at = fromBadge(10), .scaledTo = {170 - fromBadge(10).x, 5}});
    // The fill starts with no width and shares its left end with the track, so resize lets it grow
    // rightwards.
    screen.add(sprite(frame("xp_progress_green.png")), {.name = "experienceValue", .anchor = anchor::kLeft, .at = fromBadge(10), .scaledTo = {0, 5}});
    screen.add(label("", centered(heavy(26, {240, 89, 48}))), {.name = "lblCoin", .at = fromBadge(87.5f), .z = 3});
    screen.add(sprite(frame("gold.png")),              {.name = "imgCoin", .anchor = anchor::kRight, .at = fromBadge(172), .scaledTo = kCoin, .z = 3});
    screen.add(label(settings().settingProfilePlayerName(), centered(heavy(16, {250, 242, 220}))), {.name = "lblName", .anchor = anchor::kBottom, .at = fromBadge(87.5f), .visible = style.nameVisible});
    // clang-format on
    showBalance(screen);
}

Vec2 resize(Node& screen, const Style& style, bool animated) {
    using nodeutils::arrange, nodeutils::put;
    const float seconds = animated ? kLayoutSeconds : 0;
    // In portrait the avatar and its frame move 5 to the left, while the badge and all that is
    // measured from it stay.
    const Vec2 avatar = style.at - Vec2{visibleSize().isLandscape() ? 0 : 5, 0};
    const Vec2 avatarLift{0, getProfileImageBottomOffset(kAvatar.height)};
    const auto fromBadge = [&](float x, float y) { return badgeMiddle(style) + Vec2{x, y}; };

    // clang-format off
    arrange(screen.child("imgProfileBackground"), avatar,                   kAvatar,                seconds);
    arrange(screen.child("imgProfile"),           avatar + avatarLift,      discIn(kAvatar),        seconds);
    arrange(screen.child("imgLevel"),             fromBadge(0, 0),          kBadge,                 seconds);
    arrange(screen.child("imgProfileBar"),        fromBadge(-10, 0),        kPanel,                 seconds);
    arrange(screen.child("imgCoin"),              fromBadge(172, 1.5f),     kCoin,                  seconds);
    arrange(screen.child("experienceBack"),       fromBadge(10, -28.25f),   kExperienceTrack,       seconds);
    arrange(screen.child("experienceValue"),      fromBadge(10, -28.25f),   {experienceWidth(), 5}, seconds);
    put(screen.child("lblExp"),                   fromBadge(-4, 2));
    put(screen.child("lblCoin"),                  fromBadge(87.5f, 3));
    put(screen.child("lblName"),                  fromBadge(87.5f, 23.25f));
    // clang-format on
    return panelRightEnd(screen);
}

Label* coinLabel(const Node& screen) {
    return screen.child<Label>("lblCoin");
}

Node* profileImage(const Node& screen) {
    return screen.child("imgProfile");
}

void showBalance(Node& screen) {
    Label* coins = coinLabel(screen);
    if (!coins) return;
    const float balance = settings().coin.get();
    // The font size depends on the balance, so both are set together from the same value.
    coins->setFontSize(static_cast<float>(moneyFormat::moneyFontSize(balance)));
    coins->setText(moneyFormat::money(balance));
}

void setProfileImageFrame(Node& screen) {
    auto* avatarFrame = screen.child<Sprite>("imgProfileBackground");
    if (avatarFrame && avatarFrame->setPicture(playerFramePicture())) avatarFrame->scaleToWidth(kAvatar.width);
}

std::unique_ptr<Node> createProfileImage(Size size, const std::string& pictureFrame, std::string name, bool fullSize) {
    const Size disc = fullSize ? size : discIn(size);

    auto holder = node();
    holder->place({.name = std::move(name), .anchor = anchor::kMiddle, .size = disc});
    // The holder and the clip must both cascade, or a fade of the holder would stop before it
    // reached the picture inside the clip.
    holder->setCascades(true);
    Node* clip = holder->add(std::make_unique<Clip>(disc, frame("avatar_circle_mask.png"), 0.05f));
    clip->setCascades(true);
    if (Node* picture = clip->add(sprite(frame(pictureFrame)), {.at = disc.middle()}))
        picture->scaleToHeight(disc.height);
    return holder;
}

}  // namespace spades::PlayerInfoLayer

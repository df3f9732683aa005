/*
 * Shows one seat at the table: portrait, name, coins, and a plate with tricks taken and bid. The
 * constructor creates the children without places, and `layOut` then positions them for the
 * orientation, so it has to run before the box is shown and again when the orientation changes.
 * The children are found again by name, apart from the two labels kept as pointers.
 * `compactPlayerBox` shares the portrait helpers but gives a plain node that is placed at once.
 */
#include "views/player_box.h"

#include <fmt/core.h>

#include "engine/scene/sprite.h"
#include "model/seats.h"
#include "views/avatar_pictures.h"
#include "views/player_info_layer.h"
#include "views/text_styles.h"

namespace spades {

namespace {

using namespace engine;
using PlayerInfoLayer::getProfileImageBottomOffset;

// These names link the constructor to `layOut` and the setters. A child whose name does not match
// is silently skipped by `placeChild`.
constexpr const char* kBackground = "pbx_imgBackground";
constexpr const char* kRing = "pbx_circle";
constexpr const char* kFrame = "pbx_imgProfileBackground";
constexpr const char* kAvatar = "pbx_sprite";
constexpr const char* kPlate = "pbx_imgScore";
constexpr const char* kCoin = "pbx_imgCoin";
constexpr const char* kName = "pbx_lblName";
constexpr const char* kAvatarShade = "pbx_imgProfileBackground_top";
constexpr const char* kBoxShade = "pbx_imgBackground_top";

constexpr float kCompactScale = 0.8f;

// Callers pass just the fields they want to change and rely on `place` leaving the others as they
// were.
void placeChild(Node& box, const char* name, const Placement& placement) {
    if (Node* child = box.child(name)) child->place(placement);
}

/// The human's frame is an ornament that overlaps the avatar; a computer player's is a plain disc behind it.
void addPortrait(Node& box, SeatPortrait portrait, float side) {
    const bool human = portrait.seat == kHumanSeat;
    const std::string picture = human ? playerAvatarPicture() : avatarPictures.at(portrait.botPicture);
    box.add(sprite(human ? playerFramePicture() : frame("profile-icon_.png")),
            {.name = kFrame, .anchor = anchor::kBottom, .scaledTo = {side, side}, .z = human ? 2 : 1});
    // The avatar is given its name here, which is how `placePortrait` finds it.
    box.add(PlayerInfoLayer::createProfileImage({side, side}, picture, kAvatar), {.z = human ? 1 : 2});
}

// `foot` is the middle of the frame's lower edge. The frame hangs from that point, while the
// avatar is placed by a point half a side higher, plus the offset for that size.
void placePortrait(Node& box, Vec2 foot, float side) {
    placeChild(box, kFrame, {.at = foot});
    placeChild(box, kAvatar, {.at = foot + Vec2{0, side / 2 + getProfileImageBottomOffset(side)}});
}

// In a solo game the seat itself picks the colour, so it must be 0 to 3; `at` throws for anything
// else. With partners both seats of a team share one colour.
PictureName platePicture(int seat, bool solo) {
    constexpr std::array kSoloColors{"red", "orange", "green", "blue"};
    const char* teamColor = teamOf(seat) == kHumanTeam ? "red" : "blue";
    return file(fmt::format("profile_score_{}.png", solo ? kSoloColors.at(seat) : teamColor));
}

}  // namespace

std::unique_ptr<Node> compactPlayerBox(SeatPortrait portrait) {
    const auto [w, h] = playerBoxSize(false) * kCompactScale;
    auto box = node();
    // The label's height is taken off at full size, though the box itself is scaled to 0.8.
    box->place({.anchor = anchor::kMiddle, .size = {w, h - kPlayerBoxLabelSize.height}});
    addPortrait(*box, portrait, w);
    placePortrait(*box, {w / 2, kPlayerBoxLabelSize.height / 2}, w);
    return box;
}

PlayerBox::PlayerBox(const Content& content) : seat_(content.portrait.seat) {
    // The shades lie at 10. In a solo game the plate at 11 and the score at 12 stay bright above
    // them; with partners, at 3 and 4, they darken with the rest.
    const int plateZ = content.solo ? 11 : 3;
    setTag(seat_);
    add(sprite(frame("profile_bg.png")), {.name = kBackground});
    add(sprite(frame("profile_bg_light.png")), {.name = kRing, .z = 11, .visible = false});
    addPortrait(*this, content.portrait, kAvatarSide);
    add(sprite(platePicture(seat_, content.solo)),
        {.name = kPlate, .anchor = anchor::kBottom, .scaledTo = kPlayerBoxLabelSize, .z = plateZ});
    score_ = add(label("0", centered(content.scoreStyle)),
                 {.name = "pbx_lblScore", .anchor = anchor::kBottom, .z = plateZ + 1});
    add(sprite(frame("gold.png")), {.name = kCoin, .anchor = anchor::kLeft, .scaledTo = {15, 15}, .z = 3});
    coins_ =
        add(label(content.coins, heavy(17, {247, 201, 104})), {.name = "pbx_lblCoin", .anchor = anchor::kLeft, .z = 4});
    add(label(content.name, centered(heavy(17))), {.name = kName, .anchor = anchor::kTop, .z = 5});
    // Present from the start but fully transparent. A shade is seen when it is both visible, which
    // `setShaded` controls, and opaque, which `setDark` controls.
    add(sprite(frame("avatar_ustu_karartma.png")), {.name = kAvatarShade,
                                                    .anchor = anchor::kBottom,
                                                    .scaledTo = {kAvatarSide, kAvatarSide},
                                                    .z = 10,
                                                    .opacity = 0});
    add(sprite(frame("profile_bg.png")), {.name = kBoxShade, .z = 10, .opacity = 0});
}

// Every place is worked out from the size rather than from the previous place, so repeated calls
// do not add up.
void PlayerBox::layOut(bool landscape) {
    setSize(playerBoxSize(landscape));
    const auto [w, h] = size();
    const float a = kAvatarSide;
    const float lh = kPlayerBoxLabelSize.height;
    const float q = getProfileImageBottomOffset(a);
    const auto pick = [landscape](auto wide, auto tall) { return landscape ? wide : tall; };

    // In landscape the panel's picture lies on its side, and the texts stand to the right of the avatar. The top seat
    // then has its plate above its coins, clear of the card that it plays.
    const float turn = pick(90.0f, 0.0f);
    const bool swapped = seat_ == kTopSeat;
    const float textX = pick(w - a / 2, w / 2);
    const float plateY = pick(swapped ? 0.75f * lh - 3 : 0, lh - 6);
    // Centres the coin and the amount roughly as a pair: with a text 40 wide the coin's left edge
    // is (40 + 17.5) / 2 = 28.75 to the left of `textX`. The text's width is measured now, so it
    // must be set before.
    const Vec2 coin{textX - (coins_->size().width + 17.5f) / 2, lh / 4 + pick(swapped ? 2.5f : lh + 2.5f, 4.5f)};
    const Vec2 foot{q + a / 2, pick(-1.0f, lh - 6 + lh / 2)};

    // clang-format off
    const Placement panel{    .at = pick(Vec2{w / 2, h / 2},     Vec2{q + w / 2, h / 2}), .scaledTo = pick(Size{h + q, w},           Size{w + 2 * q, h}),           .rotation = turn};
    // In landscape the picture is turned by 90 degrees, so its width and height are given swapped.
    // The ring is a little larger than the panel, so that it shows around it.
    placeChild(*this, kRing, {.at = pick(Vec2{w / 2, h / 2 - 2}, Vec2{q + w / 2, h / 2}), .scaledTo = pick(Size{h + q + 18, w + 21}, Size{w + 2 * q + 15, h + 18}), .rotation = turn});
    // The panel and its shade share one placement, so the shade covers it exactly.
    placeChild(*this, kBackground,  panel);
    placeChild(*this, kBoxShade,    panel);
    placeChild(*this, kAvatarShade, {.at = foot});
    placeChild(*this, kPlate,       {.at = {q + textX, plateY}});
    placeChild(*this, kCoin,        {.at = coin});
    placeChild(*this, kName,        {.at = {textX, h - pick(3.0f, 5.0f)}});
    // clang-format on
    placePortrait(*this, foot, a);
    score_->setPosition({textX, plateY + lh / 4});
    // The amount starts 20 from the coin's left edge: 15 for the coin and a gap of 5.
    coins_->setPosition(coin + Vec2{20, 0});
}

void PlayerBox::showScore(int tricks, int bid, bool biddingStyle) {
    // A negative number on either side resets both, so the plate reads "0 / 0".
    if (tricks < 0 || bid < 0) tricks = bid = 0;
    const std::string taken = std::to_string(tricks);
    const std::string blindNil = biddingStyle ? "0 *" : "0*";
    const std::string text = taken + " / " + (bid == kBlindNil ? blindNil : std::to_string(bid));
    score_->setText(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // While bidding the bid is enlarged, in play the tricks taken. The 3 skips " / ": in "3 /
        // 5" the bid starts at index 1 + 3 = 4, and in "10 / 4" the first two digits grow.
        const bool enlarged = biddingStyle ? i >= taken.size() + 3 : i < taken.size();
        const float large = biddingStyle ? 1.9f : 1.35f;
        // The other letters are set to 1 explicitly, so that no enlargement is left over from an
        // earlier text.
        score_->setLetterScale(static_cast<int>(i), enlarged ? large : 1);
    }
}

void PlayerBox::setShaded(bool shaded) {
    for (const char* shade : {kAvatarShade, kBoxShade}) placeChild(*this, shade, {.visible = shaded});
}

void PlayerBox::showRing(bool onTurn) {
    placeChild(*this, kRing, {.visible = onTurn});
}

void PlayerBox::setDark(bool dark) {
    // Leaves visibility alone, so a box hidden from shading by `setShaded(false)` stays bright.
    for (const char* shade : {kAvatarShade, kBoxShade}) placeChild(*this, shade, {.opacity = dark ? 255 : 0});
}

}  // namespace spades

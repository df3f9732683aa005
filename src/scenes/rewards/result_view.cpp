/*
 * Builds the picture of a result screen and arranges it for portrait or landscape. The constructor
 * creates the nodes, many of them without a position, so layOut has to follow before the screen is
 * shown; it runs again after each rotation. Almost everything hangs from background_, but the
 * player bar belongs to the screen itself and is moved through PlayerInfoLayer. The view only
 * shows things: touches and the decision whether a new match may start lie with ResultScene.
 */
#include "scenes/rewards/result_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/effects/skeleton.h"
#include "engine/ui/slider.h"
#include "services/core/experience.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "views/avatar_pictures.h"
#include "views/player_info_layer.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;
using nodeutils::put;

namespace {

constexpr Size kAvatar{165, 165};
constexpr Size kButton{200, 75};
constexpr Size kExperienceBar{400, 30};
constexpr float kArrowHeight = 40;
constexpr float kLandscapeAnimationScale = 0.26875f;
constexpr Color kPale{232, 241, 222};

/// From fractions of the screen.
Vec2 spot(double x, double y) {
    // On a screen of 720 by 1280, spot(0.5, 0.6) is (360, 768).
    return {x * visibleSize().width, y * visibleSize().height};
}

/// The large avatar above it stands for the bar's own.
PlayerInfoLayer::Style playerBarAt(double y, float leftOfMiddle = 85) {
    const Vec2 at = spot(0.5, y);
    // Both coordinates are cut to whole units.
    return {.at = {std::trunc(at.x - leftOfMiddle), std::trunc(at.y)}, .avatarVisible = false, .nameVisible = false};
}

}  // namespace

ResultView::ResultView(Screen& screen, const Outcome& outcome, const std::string& rewardText)
    : screen_(screen),
      outcome_(outcome),
      background_(screen.add(colorLayer(kBlack.withAlpha(230)), {.name = "background"})) {
    panel_ = background_->add(sprite(frame(outcome.panel)), {.at = spot(0.5, 0.6), .scaledTo = {600, 600}});
    Skeleton* const animation = background_->add(skeleton(outcome.animation.skeleton, outcome.animation.atlas),
                                                 {.name = outcome.animation.name});
    // The skeleton may be null, here and in layOut, and the screen then does without its
    // animation.
    if (animation) animation->loop("animation");
    animation_ = animation;

    avatar_ = background_->add(PlayerInfoLayer::createProfileImage(kAvatar, playerAvatarPicture(), "imgProfile"),
                               {.at = spot(0.5, 0.52) - Vec2{85, 0}});
    avatarFrame_ = background_->add(sprite(playerFramePicture()), {.at = spot(0.5, 0.52), .scaledTo = kAvatar});
    // The 0 affects only where a loser's bar starts; layOut passes the default of 85 for both
    // outcomes.
    PlayerInfoLayer::createPlayerLayer(screen, outcome.won ? playerBarAt(0.45) : playerBarAt(0.45, 0));

    experience_ = addFigure("EXPERIENCE", "lblExperienceGain", fmt::format("+{}", keys::experience.get()));
    reward_ = addFigure("REWARD", "lblReward", rewardText);
    addExperienceBar();

    exit = addPlate("btnExit", "button.png", "EXIT", spot(0.3, 0.1));
    newGame = addPlate("btnNewGame", "green_button.png", "NEW_GAME", spot(0.7, 0.1));
    score = addPlate("btnScore", "blue_button.png", "BT_SCORE", spot(0.7, 0.2));
    scoreArrow_ = background_->add(sprite(file("double_arrow_right.png")), {.at = spot(0.7, 0.2) + Vec2{60, 0}});
    if (scoreArrow_) scoreArrow_->scaleToHeight(kArrowHeight);
}

// Neither label gets a position here; layOut puts each in its column, a quarter of the width from
// the left or the right edge.
ResultView::Figure ResultView::addFigure(const char* titleKey, const char* name, const std::string& value) const {
    return {background_->add(label(localize(titleKey), heavy(35, {64, 102, 141}))),
            background_->add(label(value, heavy(40, {240, 215, 53})), {.name = name})};
}

ResultView::Plate ResultView::addPlate(const char* name, const char* picture, const char* captionKey,
                                       Vec2 start) const {
    // The picture starts at `start` and glides from there to its place in layOutButtons, while the
    // caption has no place until then.
    return {background_->add(sprite(frame(picture)), {.name = name, .at = start, .scaledTo = kButton}),
            background_->add(label(localize(captionKey), heavy(25, kPale)))};
}

void ResultView::addExperienceBar() {
    const int total = settings().playerXExperince.get();
    const int levelEnd = Experience().nextLevelExperience(settings().playerXLevel.get());
    experienceText_ =
        background_->add(label(fmt::format("{}/{}", total, levelEnd), heavy(32, kPale)), {.name = "lblExperience"});

    auto bar = std::make_unique<Slider>(
        SliderPictures{.bar = frame("room_bet_bar.png"), .progress = frame("room_bet_bar3.png")});
    // The slider serves as a progress bar, so the player must not be able to drag it.
    bar->setEnabled(false);
    // A level end of 0 is replaced by 1 to avoid dividing by zero, and the clamp keeps a total
    // beyond the level's end at 100. A total of 450 out of 600 gives 75; fractions are cut, so 2
    // out of 3 gives 66.
    bar->setPercent(static_cast<int>(std::clamp(total / std::max<double>(levelEnd, 1), 0.0, 1.0) * 100));
    experienceBar_ =
        background_->add(std::move(bar), {.name = "expSlider", .at = spot(0.5, 0.2), .scaledTo = kExperienceBar});
}

// Changes the look alone. Either part may be null.
void ResultView::dimNewGame() const {
    for (Node* part : {newGame.picture, newGame.caption}) {
        if (part) part->setOpacity(100);
    }
}

void ResultView::layOut() const {
    const bool landscape = visibleSize().isLandscape();
    const Vec2 avatar = spot(0.5, landscape ? 0.5 : 0.56);
    // The picture sits off the centre of its frame by an amount that depends on its size, so both
    // must use the height of kAvatar.
    const Vec2 avatarLift{0, PlayerInfoLayer::getProfileImageBottomOffset(kAvatar.height)};
    // The landscape rows lie further apart as fractions because the screen is lower: 0.08 of 720
    // is 57.6 units, and 0.05 of 1280 is 64.
    const double titleRow = landscape ? 0.37 : 0.41;
    const double valueRow = landscape ? 0.29 : 0.36;

    nodeutils::run_action(background_, act::resizeTo(kLayoutSeconds, visibleSize()));
    if (animation_) {
        const Outcome::Animation& look = outcome_.animation;
        // Portrait takes the scale from the outcome, 0.375 for a win and 0.3 for a loss, while
        // landscape uses one scale for both.
        animation_->place({.at = spot(0.5, landscape ? look.landscapeY : look.portraitY),
                           .scale = landscape ? kLandscapeAnimationScale : look.portraitScale});
    }
    // clang-format off
    glide(panel_,          spot(0.5, landscape ? 0.6 : 0.64),  landscape ? Size{430, 430} : Size{600, 600});
    glide(avatarFrame_,    avatar,                             kAvatar);
    glide(avatar_,         avatar + avatarLift);
    put(experience_.title, spot(0.25, titleRow));
    put(experience_.value, spot(0.25, valueRow));
    put(reward_.title,     spot(0.75, titleRow));
    put(reward_.value,     spot(0.75, valueRow));
    put(experienceText_,   spot(0.5, landscape ? 0.26 : 0.29));
    glide(experienceBar_,  spot(0.5, landscape ? 0.2 : 0.24),  kExperienceBar);
    // clang-format on
    PlayerInfoLayer::resize(screen_, playerBarAt(landscape ? 0.4 : 0.49));
    layOutButtons();
}

void ResultView::layOutButtons() const {
    const auto [w, h] = visibleSize();
    const bool landscape = w > h;
    // Three equal gaps either way: round one row of three, or round two rows under the experience bar.
    const float gap = landscape ? (w - 3 * kButton.width) / 3 : (0.24f * h - 30 - 2 * kButton.height) / 3;
    // In portrait at 720 by 1280 the gap is (307.2 - 30 - 150) / 3 = 42.4, with rows at 79.9 and
    // 197.3. The 0.24 is the experience bar's portrait height in layOut, so change the two
    // together.
    const float lowerRow = landscape ? 0.1f * h : gap + kButton.height / 2;
    // In landscape at 1280 by 720 the gap is 226.7, which puts the centres at 326.7, 640 and
    // 953.3. The outer gaps are whole, and the score plate splits the third in two.
    const float left = landscape ? gap + kButton.width / 2 : 0.3f * w;
    const Vec2 scoreSpot{w / 2, landscape ? lowerRow : lowerRow + gap + kButton.height};

    const auto arrange = [](const Plate& plate, Vec2 at, float captionShift) {
        glide(plate.picture, at, kButton);
        put(plate.caption, at + Vec2{captionShift, 0});
    };
    arrange(exit, {left, lowerRow}, -5);
    arrange(newGame, {w - left, lowerRow}, -5);
    // The larger shift to the left makes room for the arrow, which stands 60 right of the plate's
    // middle.
    arrange(score, scoreSpot, -30);
    nodeutils::glideToHeight(scoreArrow_, scoreSpot + Vec2{60, 0}, kArrowHeight);
}

}  // namespace spades

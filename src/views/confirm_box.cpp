/*
 * Draws a message box with a row of captioned buttons, sized by the screen's shorter side. The
 * short constructor turns its callbacks into choices and hands them to the general one, which
 * makes the nodes. Nothing has its place until the owner calls `layOut` with the screen's size.
 */
#include "views/confirm_box.h"

#include <algorithm>

#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

constexpr Size kButton{210, 80};

// Without `onCancel` there is a single button. Otherwise the cancelling choice comes first, which
// puts it on the left.
std::vector<ConfirmBox::Choice> usualChoices(std::function<void()> onOk, std::function<void()> onCancel) {
    if (!onCancel) return {{"Ok", "green_button.png", "TRUX_OKEY", std::move(onOk)}};
    return {{"CancelNo", "button.png", "HELP_NO_UPPER", std::move(onCancel)},
            {"Ok", "green_button.png", "HELP_YES_UPPER", std::move(onOk)}};
}

// A shorter side of 640 gives 576 by 384, or 576 by 416 when tall.
Size boxSize(Size screen, bool tall) {
    const float shorterSide = std::min(screen.width, screen.height);
    return {0.9f * shorterSide, (tall ? 0.65f : 0.6f) * shorterSide};
}

}  // namespace

ConfirmBox::ConfirmBox(const std::string& message, std::function<void()> onOk, std::function<void()> onCancel)
    : ConfirmBox(message, usualChoices(std::move(onOk), std::move(onCancel)), Style{.entersFromCorner = true}) {}

ConfirmBox::ConfirmBox(const std::string& message, std::vector<Choice> choices, const Style& style)
    : tall_(style.tall),
      entersFromCorner_(style.entersFromCorner),
      panel_(add(sprite(frame("popup_sm.png")), {.name = "bg", .anchor = anchor::kBottomLeft})),
      textPanel_(add(sprite(frame("popup_txt_bg.png")), {.name = "bg1", .anchor = anchor::kTop})),
      message_(add(label(message, centered(heavy(25, kCream))), {.name = "lblMessage"})) {
    Menu* row = add(menu(), {.name = "menu"});
    for (Choice& choice : choices) {
        // The button belongs to the menu but its caption to the box, so `layOut` has to place
        // both.
        buttons_.push_back(
            {row->add(button(frame(choice.picture), std::move(choice.onTap)),
                      {.name = "btn" + choice.name, .anchor = anchor::kBottom}),
             add(label(localize(choice.captionKey), heavy(style.captionSize)), {.name = "lbl" + choice.name})});
    }
}

void ConfirmBox::layOut(Size screen, bool animated) {
    const auto [w, h] = boxSize(screen, tall_);
    const float seconds = animated ? kLayoutSeconds : 0;

    // Sends the box back to the corner on each animated layout, so that it slides in from there
    // again.
    if (animated && entersFromCorner_) nodeutils::put(this, {0, 0});
    // Has to come before the buttons are placed, since `buttonPlace` works from the box's own
    // size.
    setSize({w, h});
    message_->setBox({0.9f * w - 20, h / 2});
    // clang-format off
    nodeutils::arrange(this,       cornerOn(screen, tall_),              seconds);
    nodeutils::arrange(panel_,     {0, 0},            {w, h},            seconds);
    nodeutils::arrange(textPanel_, {w / 2, 0.9f * h}, {0.9f * w, h / 2}, seconds);
    // The text panel hangs from 0.9 h down to 0.4 h, so this is its middle.
    nodeutils::put(message_,       {w / 2, 0.65f * h});
    // clang-format on
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        nodeutils::arrange(buttons_[i].button, buttonPlace(i), kButton, seconds);
        nodeutils::put(buttons_[i].caption, buttonPlace(i) + Vec2{0, kButton.height / 2});
    }
}

// The box sits 10 below the centre: on 1136 by 640 the lower box has its corner at {280, 118}.
Vec2 ConfirmBox::cornerOn(Size screen, bool tall) {
    return screen.middle() - boxSize(screen, tall).middle() - Vec2{0, 10};
}

// A single button stands in the middle. Of two in a box 576 wide, the first is at 133.8 and the
// second at 442.2. Any index above 0 gives the right-hand place, so a row has room for two at
// most.
Vec2 ConfirmBox::buttonPlace(std::size_t index) const {
    const auto [w, h] = size();
    const float inset = buttons_.size() == 1 ? w / 2 : 0.05f * w + kButton.width / 2;
    return {index == 0 ? inset : w - inset, 30 + (tall_ ? h / 12 : 0)};
}

}  // namespace spades

#include "views/confirm_box.h"

#include <algorithm>

#include "engine/scene/sprite.h"
#include "engine/ui/menu.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

ConfirmBox::ConfirmBox(const std::string& message, std::function<void()> onOk, std::function<void()> onCancel)
    : hasCancel_(onCancel != nullptr),
      panel_(add(sprite(frame("popup_sm.png")), {.name = "bg", .anchor = anchor::kBottomLeft})),
      textPanel_(add(sprite(frame("popup_txt_bg.png")), {.name = "bg1", .anchor = anchor::kTop})),
      message_(add(label(message, centered(heavy(25, kCream))), {.name = "lblMessage"})) {
    Menu* buttons = add(menu(), {.name = "menu"});
    okButton =
        buttons->add(button(frame("green_button.png"), std::move(onOk)), {.name = "btnOk", .anchor = anchor::kBottom});
    okCaption_ = add(label(localize(hasCancel_ ? "HELP_YES_UPPER" : "TRUX_OKEY"), heavy(30)), {.name = "lblOk"});
    if (!hasCancel_) return;
    cancelButton = buttons->add(button(frame("button.png"), std::move(onCancel)),
                                {.name = "btnCancelNo", .anchor = anchor::kBottom});
    cancelCaption_ = add(label(localize("HELP_NO_UPPER"), heavy(30)), {.name = "lblCancelNo"});
}

void ConfirmBox::layOut(Size screen, bool animated) {
    constexpr Size kButton{210, 80};
    const float shorterSide = std::min(screen.width, screen.height);
    const float w = 0.9f * shorterSide;
    const float h = 0.6f * shorterSide;
    const float okX = hasCancel_ ? 0.95f * w - 105 : w / 2;
    const float cancelX = 0.05f * w + 105;
    const float seconds = animated ? kLayoutSeconds : 0;

    setSize({w, h});
    message_->setBox({0.9f * w - 20, h / 2});
    // clang-format off
    nodeutils::arrange(this,         screen.middle() - Vec2{w / 2, h / 2 + 10}, seconds);
    nodeutils::arrange(panel_,       {0, 0},            {w, h},            seconds);
    nodeutils::arrange(textPanel_,   {w / 2, 0.9f * h}, {0.9f * w, h / 2}, seconds);
    nodeutils::arrange(okButton,     {okX, 30},         kButton,           seconds);
    nodeutils::arrange(cancelButton, {cancelX, 30},     kButton,           seconds);
    nodeutils::put(message_,         {w / 2, 0.65f * h});
    nodeutils::put(okCaption_,       {okX, 70});
    nodeutils::put(cancelCaption_,   {cancelX, 70});
    // clang-format on
}

}  // namespace spades

#include "views/show_message.h"

#include "engine/ui/menu.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "services/sound_manager.h"
#include "views/text_styles.h"
#include "views/vund_base_layer.h"

namespace spades {
namespace {

using namespace engine;

class ShowMessageView final : public VundBaseLayer {
public:
    explicit ShowMessageView(ShowMessage options) : options_(std::move(options)) {
        initOptions();
        layOut(false);
        takeBackKey([this] { options_.hasCancel ? ClickCancel() : ClickOk(); });
    }

private:
    void initOptions() {
        shade_ = add(colorLayer(kBlack.withAlpha(80)), {.name = "ShowMessageLayerColor"});
        innerShade_ = shade_->add(gradientLayer(), {.name = "confirmationLayerMS", .opacity = 80});
        box_ = innerShade_->add(gradientLayer(), {.name = "confirmationLayerBoxMS", .opacity = 0});
        panel_ = box_->add(sprite(frame("popup_sm.png")), {.name = "bg", .anchor = anchor::kBottomLeft});
        textPanel_ = box_->add(sprite(frame("popup_txt_bg.png")), {.name = "bg1", .anchor = anchor::kTop});
        message_ = box_->add(label(options_.message, centered(heavy(25, kCream))), {.name = "lblMessage"});

        Menu* buttons = box_->add(menu(), {.name = "menu"});
        okButton = buttons->add(button(frame("green_button.png"), [this] { ClickOk(); }),
                                {.name = "btnOk", .anchor = anchor::kBottom});
        okCaption_ = box_->add(label(localize(options_.hasCancel ? "HELP_YES_UPPER" : "TRUX_OKEY"), heavy(30)),
                               {.name = "lblOk"});
        if (!options_.hasCancel) return;
        cancelButton = buttons->add(button(frame("button.png"), [this] { ClickCancel(); }),
                                    {.name = "btnCancelNo", .anchor = anchor::kBottom});
        cancelCaption_ = box_->add(label(localize("HELP_NO_UPPER"), heavy(30)), {.name = "lblCancelNo"});
    }

    void layOut(bool animated) override {
        constexpr Size kButton{210, 80};
        const float shorterSide = isLandscape ? size().height : size().width;
        const float w = 0.9f * shorterSide;
        const float h = 0.6f * shorterSide;
        const float okX = options_.hasCancel ? 0.95f * w - 105 : w / 2;
        const float cancelX = 0.05f * w + 105;
        const float seconds = animated ? kLayoutSeconds : 0;

        shade_->setSize(size());
        innerShade_->setSize(size());
        box_->setSize({w, h});
        message_->setBox({0.9f * w - 20, h / 2});
        // clang-format off
        nodeutils::arrange(box_,         size().middle() - Vec2{w / 2, h / 2 + 10}, {w, h}, seconds);
        nodeutils::arrange(panel_,       {0, 0},            {w, h},             seconds);
        nodeutils::arrange(textPanel_,   {w / 2, 0.9f * h}, {0.9f * w, h / 2},  seconds);
        nodeutils::arrange(okButton,     {okX, 30},         kButton,            seconds);
        nodeutils::arrange(cancelButton, {cancelX, 30},     kButton,            seconds);
        nodeutils::put(message_,         {w / 2, 0.65f * h});
        nodeutils::put(okCaption_,       {okX, 70});
        nodeutils::put(cancelCaption_,   {cancelX, 70});
        // clang-format on
    }

    void ClickOk() { answer(&ShowMessageListener::ShowMessageOnOkClicked); }
    void ClickCancel() { answer(&ShowMessageListener::ShowMessageOnCancelClicked); }

    void answer(void (ShowMessageListener::*tell)()) {
        playClick();
        if (options_.listener) (options_.listener->*tell)();
        remove();
    }

    ShowMessage options_;
    Node* shade_ = nullptr;
    Node* innerShade_ = nullptr;
    Node* box_ = nullptr;
    Node* panel_ = nullptr;
    Node* textPanel_ = nullptr;
    Label* message_ = nullptr;
    Node* okButton = nullptr;
    Node* okCaption_ = nullptr;
    Node* cancelButton = nullptr;
    Node* cancelCaption_ = nullptr;
};

}  // namespace

void ShowMessage::show(Screen& screen) const {
    screen.add(std::make_unique<ShowMessageView>(*this), {.name = kViewName, .z = kTopmostZ});
}

}  // namespace spades

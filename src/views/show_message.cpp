/*
 * Shows a message box over a screen and passes the player's answer to the listener. The buttons
 * and the back key all end in `answer()`, which plays the click, tells the listener and closes the
 * view.
 */
#include "views/show_message.h"

#include "services/sound_manager.h"
#include "views/confirm_box.h"
#include "views/vund_base_layer.h"

namespace spades {
namespace {

using namespace engine;

class ShowMessageView final : public VundBaseLayer {
public:
    explicit ShowMessageView(ShowMessage options) : options_(std::move(options)) {
        initOptions();
        // The nodes must exist by now, because `layOut()` uses them without a check.
        layOut(false);
        takeBackKey([this] { options_.hasCancel ? ClickCancel() : ClickOk(); });
    }

private:
    void initOptions() {
        shade_ = add(colorLayer(kBlack.withAlpha(80)), {.name = "ShowMessageLayerColor"});
        innerShade_ = shade_->add(gradientLayer(), {.name = "confirmationLayerMS", .opacity = 80});
        const std::function<void()> ok = [this] { ClickOk(); };
        const std::function<void()> cancel = [this] { ClickCancel(); };
        // A null callback in place of `cancel` asks for the box with a single button.
        box_ =
            innerShade_->add(std::make_unique<ConfirmBox>(options_.message, ok, options_.hasCancel ? cancel : nullptr),
                             {.name = "confirmationLayerBoxMS"});
    }

    void layOut(bool animated) override {
        shade_->setSize(size());
        resizeShade(*innerShade_, animated);
        box_->layOut(size(), animated);
    }

    void ClickOk() { answer(&ShowMessageListener::ShowMessageOnOkClicked); }
    void ClickCancel() { answer(&ShowMessageListener::ShowMessageOnCancelClicked); }

    void answer(void (ShowMessageListener::*tell)()) {
        playClick();
        if (options_.listener) (options_.listener->*tell)();
        // Comes last, since removing the view may destroy it together with `options_`.
        remove();
    }

    ShowMessage options_;
    Node* shade_ = nullptr;
    Node* innerShade_ = nullptr;
    ConfirmBox* box_ = nullptr;
};

}  // namespace

void ShowMessage::show(Screen& screen) const {
    // The view gets its own copy of the options, so a temporary `ShowMessage` is enough.
    screen.add(std::make_unique<ShowMessageView>(*this), {.name = kViewName, .z = kTopmostZ});
}

}  // namespace spades

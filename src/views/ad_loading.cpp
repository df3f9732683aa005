/*
 * Covers the screen with a dark layer that holds a logo, a turning spinner, a message and a close
 * button. The nodes are made once, and `layOut` only places them, so it can run again whenever the
 * size changes. The back key and the close button both just remove the layer.
 */
#include "views/ad_loading.h"

#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "views/text_styles.h"
#include "views/vund_base_layer.h"

namespace spades {
namespace {

using namespace engine;

class AdLoadingView final : public VundBaseLayer {
public:
    // The nodes have to exist before `layOut`, which uses `shade_` and `message_` without a null
    // check.
    AdLoadingView() {
        initOptions();
        layOut(false);
        takeBackKey([this] { remove(); });
    }

private:
    static constexpr float kCloseSide = 60;

    void initOptions() {
        shade_ = add(colorLayer(kBlack.withAlpha(210)), {.name = "AdLoadingLayerColor"});
        logo_ = shade_->add(sprite(file("spades_title.png")),
                            {.name = "lg", .anchor = anchor::kBottom, .size = {400, 236}});
        spinner_ = shade_->add(sprite(file("loading.png")), {.name = "loading", .size = {120, 120}});
        // Null when the picture is missing.
        if (spinner_) spinner_->run(act::forever(act::rotateBy(2, 180)));
        message_ = shade_->add(label(localize("AD_MESSAGE"), centered(heavy(32))),
                               {.name = "lblModalCoinText", .globalZ = 10001});
        closeButton_ = shade_->add(button(frame("close_button.png"), [this] { remove(); }),
                                   {.name = "btnOk", .scaledTo = {kCloseSide, kCloseSide}, .globalZ = 10001});
    }

    // Places everything at once, even when asked to animate.
    void layOut(bool /*animated*/) override {
        const auto [w, h] = size();
        // The logo stands on a point 100 above this one and is 236 high, so its top is 336 above.
        // The lower middle in landscape leaves room for that.
        const Vec2 middle = contentPoint(0.5f, isLandscape ? 0.3f : 0.5f);

        shade_->setSize(size());
        message_->setLineWidth(w);
        nodeutils::put(logo_, middle + Vec2{0, 100});
        nodeutils::put(spinner_, middle);
        nodeutils::put(message_, middle - Vec2{0, 100});
        // The screen's corner, not the content's, so that a squat screen does not push it over the edge.
        nodeutils::put(closeButton_, {w - 57.6f, h - (isLandscape ? 56 : 40)});
    }

    Node* shade_ = nullptr;
    Node* logo_ = nullptr;
    Node* spinner_ = nullptr;
    Label* message_ = nullptr;
    Node* closeButton_ = nullptr;
};

}  // namespace

// `close` finds the layer by this name alone, so both have to use `kViewName`.
void AdLoading::show(Screen& screen) {
    screen.add(std::make_unique<AdLoadingView>(), {.name = kViewName, .z = kTopmostZ});
}

}  // namespace spades

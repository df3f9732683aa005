/*
 * Builds the rules page and refits it to the screen. The constructor creates the nodes, connects
 * touch and the back key, and ends with drawLayout, which a rotation runs again. The close button
 * and the back key leave by the same method.
 */
#include "scenes/lobby/rules_scene.h"

#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

// The height set aside for each wrapped line of the rules. With 40 lines the scrolled content is
// 40 * 30 + 10 = 1210 high.
constexpr int kRoomPerLine = 30;

}  // namespace

RulesScene::RulesScene(Navigator& navigator)
    : Screen("RulesScene", navigator, "Rules Screen"),
      background_(addBackground("backgrounds/redbg.jpg", "RULESSCENE_EVENT")),
      scrollView_(add(std::make_unique<ScrollView>(Direction::vertical), {.name = "scrollView"})),
      rulesLabel_(scrollView_->content().add(label(Localization::getGameRules(), centered(heavy(24))),
                                             {.name = "rulesLabel", .anchor = anchor::kTopLeft})),
      closeButton_(*this, CloseButton::kLarge),
      titleLabel_(add(label(localize("RULES_TITLE"), heavy(28, kTitleGrey)), {.anchor = anchor::kTop})) {
    scrollView_->setBounces(true);

    onTouch({.ended = [this](Touch& touch) {
        if (closeButton_.isHit(touch)) GoToMainMenuScene();
    }});
    onBackKey([this] {
        GoToMainMenuScene();
        return true;
    });
    drawLayout();
}

void RulesScene::drawLayout() {
    const Size visible = visibleSize();
    glide(background_, visible.middle(), visible);
    closeButton_.layOut();
    titleLabel_->setPosition({visible.width / 2, visible.height - (visible.isLandscape() ? 38.0f : 28.0f)});
    layOutText();
}

// Measured anew at each size: a height kept from another width could leave the last lines out of reach.
void RulesScene::layOutText() {
    const auto [w, h] = visibleSize();
    const float margin = visibleSize().isLandscape() ? 0.05f * w : 10;
    // The line width has to be set before lineCount is read below, because it decides how the text
    // wraps and so how high the content must be.
    rulesLabel_->setLineWidth(w - 2 * margin);
    scrollView_->setSize({w, h - 108});
    scrollView_->setContentSize({w, rulesLabel_->lineCount() * kRoomPerLine + 10});
    rulesLabel_->setPosition({margin, scrollView_->content().size().height - 10});
}

void RulesScene::GoToMainMenuScene() {
    leaveForMainMenu(*this);
}

}  // namespace spades

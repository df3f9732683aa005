/*
 * Controls the screen after a match: it applies the after-match rules once, decides whether a new
 * match is affordable, and routes touches and the back key. ResultView owns the look, while this
 * class keeps the state, namely the open score board and newGameEnabled_. Leaving swaps the
 * picture sheets for those of the next screen before the navigator opens it.
 */
#include "scenes/rewards/result_scene.h"

#include "engine/ui/menu.h"
#include "services/core/money_format.h"
#include "services/sheets.h"
#include "services/sound_manager.h"
#include "views/low_balance_top_up.h"
#include "views/screen_events.h"

namespace spades {

using namespace engine;

namespace {

constexpr const char* kTableSheet = "game-1.plist";

/// A loser's only reward is the top-up.
std::string rewardText(const Outcome& outcome) {
    return outcome.won ? "+" + moneyFormat::money(keys::reward.get())
                       : std::to_string(topUpAmount(settings().coin.get()));
}

/// A memory clean-up may have dropped the table's frames, since nothing here shows them.
void reloadTableSheet() {
    Operations::ImageFileAdd(kTableSheet);
}

}  // namespace

// `outcome` is kept by reference and must outlive the screen, as the constants kWon and kLost do.
// interstitials_ is built before the body runs, so it is already listening when the rules bring up
// an ad.
ResultScene::ResultScene(Navigator& navigator, const Outcome& outcome, std::optional<ScoreLayer> score)
    : Screen(outcome.nodeName, navigator, outcome.screenName),
      outcome_(outcome),
      scoreLayerObject_(std::move(score)),
      interstitials_(outcome.category),
      view_(*this, outcome, rewardText(outcome)) {
    // The top-up's overlay lets no touch through before it has paid.
    const int topUp = applyAfterMatchRules(*this, outcome);
    // The top-up is not yet in the balance, so it is added here: 300 coins and a top-up of 1,000
    // cover a stake of 500. The sum is made in double because a float cannot hold every whole
    // number above 16,777,216.
    newGameEnabled_ = double{settings().coin.get()} + topUp >= settings().bid.get();
    if (!newGameEnabled_) view_.dimNewGame();

    onTouch({.ended = [this](Touch& touch) { touchEnded(touch); }});
    onBackKey([this] {
        scoreBoard_ ? closeScoreLayer() : GoToMainMenuScene();
        return true;
    });
    drawLayout();
}

void ResultScene::drawLayout() {
    view_.layOut();
    if (scoreBoard_) {
        // The board is built for one orientation, so a rotation replaces it.
        closeScoreLayer();
        createScoreLayer();
    }
}

void ResultScene::touchEnded(const Touch& touch) {
    // With the board open, touches must not reach the buttons beneath it.
    if (scoreBoard_) return;
    if (hits(view_.exit.picture, touch)) return GoToMainMenuScene();
    if (hits(view_.newGame.picture, touch)) return GoToGameScene();
    if (hits(view_.score.picture, touch)) return createScoreLayer();
}

void ResultScene::createScoreLayer() {
    if (!scoreLayerObject_) return;
    reloadTableSheet();
    scoreBoard_ = add(scoreLayerObject_->showScore(visibleSize().isLandscape()), {.z = kTopmostZ});
    Menu* const buttons = scoreBoard_->add(menu(), {.name = "scorelayermenu", .at = {0.5, 0}});
    buttons->add(button(frame("back.png"), [this] { closeScoreLayer(); }), {.name = "btnexitGameScore",
                                                                            .anchor = anchor::kLeft,
                                                                            .at = {20, 0.95 * visibleSize().height - 5},
                                                                            .scaledTo = {60, 60}});
}

void ResultScene::closeScoreLayer() {
    if (scoreBoard_) scoreBoard_->remove();
}

void ResultScene::GoToMainMenuScene() {
    playClick();
    Operations::ImageFileRemove(kTableSheet);
    Operations::ImageFileRemove(outcome_.sheet);
    Operations::ImageFileAdd("main.plist");
    navigator().openMainMenu(true);
}

void ResultScene::GoToGameScene() {
    // The dimmed button still receives touches, so the refusal happens here. Past this point the
    // stake is taken, before the table opens.
    if (!newGameEnabled_) return;
    playClick();
    settings().coin.add(-static_cast<float>(settings().bid.get()));
    Operations::ImageFileRemove(outcome_.sheet);
    reloadTableSheet();
    navigator().openTable();
}

}  // namespace spades

/*
 * Opens the score sheet over the table and closes it again. scoreStatistic() opens it for a look
 * and pauses the running actions, while showScore(false) opens it between two hands. Either way
 * the layer switch is told on opening and on closing, and these calls must stay paired. Only
 * closing the sheet between hands goes on to nextHand_.
 */
#include "scenes/table/score_table.h"

#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "services/sound_manager.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

ScoreTable::ScoreTable(const TableContext& table, LayerSwitch& layers, std::function<ScoreLayer()> record,
                       std::function<void()> nextHand)
    : table_(table), layers_(layers), record_(std::move(record)), nextHand_(std::move(nextHand)) {}

void ScoreTable::scoreStatistic() {
    // Without a match there are no scores to show, so the press is only logged.
    if (!table_.hasMatch()) {
        table_.log("SHOWSCORE_BUTTON_CLICK_OBBJECTSNULL");
        return;
    }
    table_.log("SHOWSCORE_BUTTON_CLICK");
    playClick();
    // Kept in paused_ until close() resumes it.
    paused_ = pauseAllActions();
    showScore(true);
    table_.log("SHOWSCORE_BUTTON_CLICK_ENDED");
}

void ScoreTable::showScore(bool openedByButton) {
    openedByButton_ = openedByButton;
    layers_.LayerIsOpening();
    const ScoreSheet::Options options{.title = localize(openedByButton ? "BT_SCORE" : "MM_END_OF_ROUND"),
                                      .titleSize = openedByButton ? 45.0f : 26.0f,
                                      .solo = table_.soloMode,
                                      .atTable = true};
    sheet_ = table_.scene.add(std::make_unique<ScoreSheet>(record_(), options),
                              {.name = "scoreTableLayer", .z = table_.layerZ(), .opacity = 200});
    // Nothing beneath it takes a touch.
    sheet_->onTouch({});
    Menu* buttons = sheet_->add(menu(), {.name = "scorelayermenu", .at = {0.5, 0}});
    button_ = buttons->add(button(frame("green_button.png"), [this] { gameChoice(); }),
                           {.name = "btnContinue", .scaledTo = {210, 80}});
    caption_ =
        sheet_->add(label(localize(openedByButton ? "GB_CANCEL" : "GB_CONTINUE"), heavy(30)), {.name = "lblContinue"});
    // Comes last, since it places the button and the caption made above.
    layOut();
}

void ScoreTable::layOut() {
    // The two plain pointers below are valid only as long as the sheet, so it is tested first.
    if (!sheet_) return;
    const auto [W, H] = table_.geometry.screen;
    sheet_->layOut(table_.geometry.isLandscape());
    for (Node* node : {button_, caption_}) nodeutils::put(node, {0.5 * W, 0.07 * H});
}

void ScoreTable::gameChoice() {
    // Closing removes the sheet together with the button whose callback may be running, so it is
    // posted rather than done here.
    table_.scene.post([this] { close(); });
}

void ScoreTable::close() {
    // Two quick presses can post two closings. The second finds no sheet and leaves the layer
    // count alone.
    if (!sheet_) return;
    table_.log("BACKTOGAMEFROMSCORE_BUTTON_CLICK");
    sheet_->remove();
    paused_.resume();
    // Read first: closing may let a waiting step of play open the table again.
    const bool handIsOver = !openedByButton_;
    layers_.LayerIsClosing();
    // Called after the layer count has gone down, so the next hand does not start under this
    // sheet's cover.
    if (handIsOver) nextHand_();
}

}  // namespace spades

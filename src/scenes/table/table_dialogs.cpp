/*
 * Opens the layers over the table and works through them on the back key, one layer for each
 * press. The handles are not reset here: the code counts on them testing false once their layer is
 * gone.
 */
#include "scenes/table/table_dialogs.h"

#include "services/sound_manager.h"
#include "views/dialog_node.h"
#include "views/played_cards_layer.h"

namespace spades {

TableDialogs::TableDialogs(const TableContext& table, LayerSwitch& layers, ScoreTable& scoreTable, Hooks hooks)
    : table_(table), layers_(layers), scoreTable_(scoreTable), hooks_(std::move(hooks)) {
    table_.scene.onBackKey([this] {
        onKeyReleased();
        return true;
    });
}

void TableDialogs::openSettings() {
    // A layer takes its z from the current trick, so it can't be built before there is a match.
    if (!table_.hasMatch()) return table_.log("OPENSETTINGS_BUTTON_CLICK_OBBJECTSNULL");
    playClick();
    table_.log("OPENSETTINGS_BUTTON_CLICK");
    settingsLayer_ =
        table_.scene.add(std::make_unique<SettingsLayer>(table_, layers_, scoreTable_.layer(), hooks_.setGameSpeed),
                         {.name = "settingsLayer"});
    table_.log("OPENSETTINGS_BUTTON_CLICK_ENDED");
}

void TableDialogs::ShowConfirmMessage() {
    if (!table_.hasMatch()) return table_.log("SHOWCONFIRM_BUTTON_CLICK_OBBJECTSNULL");
    table_.log("SHOWCONFIRM_BUTTON_CLICK");
    playClick();
    // With the settings open, they are what the confirmation hides and brings back; otherwise it
    // is the score table, if that is open.
    engine::Node* covered = settingsLayer_ ? settingsLayer_.get() : scoreTable_.layer();
    exitConfirmationLayer_ =
        table_.scene.add(std::make_unique<ExitConfirmation>(table_, layers_, covered, hooks_.exitGame),
                         {.name = "exitConfirmationLayer"});
}

// The confirm box and the waiting layer take the key themselves, before it gets here.
void TableDialogs::onKeyReleased() {
    // The order matters: the first layer found takes the key and the rest stay. The exit
    // confirmation comes before the settings because it can lie over them.
    if (DialogNode::declineTopmost(table_.scene)) return;
    if (exitConfirmationLayer_) return exitConfirmationLayer_->exitGameCancelled();
    if (table_.scene.removeChild(PlayedCardsLayer::kViewName)) return;
    if (scoreTable_.layer()) return scoreTable_.gameChoice();
    if (settingsLayer_) return settingsLayer_->backToGameFromSetting();
    ShowConfirmMessage();
}

}  // namespace spades

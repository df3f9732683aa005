/*
 * Asks over the table whether to leave the match: the box's yes runs the callback given to the
 * constructor, and its no logs, clicks and closes the layer.
 */
#include "scenes/table/exit_confirmation.h"

#include "services/core/localization.h"
#include "services/sound_manager.h"

namespace spades {

using namespace engine;

ExitConfirmation::ExitConfirmation(const TableContext& table, LayerSwitch& layers, Node* covered,
                                   std::function<void()> exitGame)
    : TableLayer(table, layers, covered),
      box_(add(std::make_unique<ConfirmBox>(localize("GS_EXIT_GAME_CONFIRMATION_MSG"), std::move(exitGame),
                                            [this] { exitGameCancelled(); }),
               {.name = "confirmationLayerBox"})) {
    // layOut uses box_, so it can run only once that member has been set.
    layOut(false);
}

void ExitConfirmation::layOut(bool animated) {
    box_->layOut(size(), animated);
    followScreen(animated);
}

void ExitConfirmation::exitGameCancelled() {
    table_.log("CANCELGAMEEXIT_BUTTON_CLICK");
    playClick();
    close();
}

}  // namespace spades

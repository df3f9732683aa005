#include "scenes/table/exit_confirmation.h"

#include "engine/actions/actions.h"
#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "services/sound_manager.h"

namespace spades {

using namespace engine;

ExitConfirmation::ExitConfirmation(const TableContext& table, LayerSwitch& layers, Node* covered,
                                   std::function<void()> exitGame)
    : TableLayer(table, layers, covered),
      box_(add(std::make_unique<ConfirmBox>(localize("GS_EXIT_GAME_CONFIRMATION_MSG"), std::move(exitGame),
                                            [this] { exitGameCancelled(); }),
               {.name = "confirmationLayerBox"})) {
    layOut(false);
}

void ExitConfirmation::layOut(bool animated) {
    const Size screen = size();
    if (animated) {
        // The dark layer follows the new size over the time that the box takes to glide into the middle.
        setSize(shadeSize_);
        nodeutils::run_action(this,
                              act::spawn(act::moveTo(kLayoutSeconds, {0, 0}), act::resizeTo(kLayoutSeconds, screen)));
    }
    shadeSize_ = screen;
    box_->layOut(screen, animated);
}

void ExitConfirmation::exitGameCancelled() {
    table_.log("CANCELGAMEEXIT_BUTTON_CLICK");
    playClick();
    close();
}

}  // namespace spades

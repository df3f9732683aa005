#pragma once

#include "scenes/table/card_input.h"
#include "scenes/table/hints.h"
#include "scenes/table/table_buttons.h"

namespace spades {

/// Keeps the table still while modal layers cover it: its buttons, its hand and its hints rest from the first layer's
/// opening to the last one's closing. A layer pauses the running actions itself.
class LayerSwitch {
public:
    LayerSwitch(TableButtons& buttons, Hints& hints, CardInput& input)
        : buttons_(buttons), hints_(hints), input_(input) {}

    /// In pairs, which may nest.
    void LayerIsOpening();
    void LayerIsClosing();
    [[nodiscard]] bool layerIsOpen() const { return openLayers_ > 0; }

    /// Runs a step of play now or, if the table is covered, when it no longer is. It is for steps that come from a
    /// timer, which no pause holds back.
    void whenUncovered(std::function<void()> step);

private:
    TableButtons& buttons_;
    Hints& hints_;
    CardInput& input_;
    int openLayers_ = 0;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace spades

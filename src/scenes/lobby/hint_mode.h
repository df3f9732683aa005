#pragma once

namespace spades {

/// At the very first start, draws whether this player's hints come by themselves or only on the button. At every call,
/// switches the automatic hints off unless the draw gave them.
void applyHintMode();

}  // namespace spades

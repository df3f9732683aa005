#pragma once

#include "views/navigator.h"

namespace spades {

/// Loads the sheet of the screen that a `ReturnScreen` code names, and opens it. Unknown codes name the bet screen.
void returnTo(int code, Navigator& navigator);

}  // namespace spades

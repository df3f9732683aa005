#pragma once

#include "views/screen.h"

namespace spades {

/// The layer that waits for a rewarded video to load. Closing it tells nobody.
struct AdLoading {
    static constexpr const char* kViewName = "AdLoadingView";

    static void show(Screen& screen);
    /// Returns whether the player was still waiting.
    static bool close(Screen& screen) { return screen.removeChild(kViewName); }
};

}  // namespace spades

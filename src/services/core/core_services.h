#pragma once

#include <optional>

#include "services/core/ad_most_manager.h"
#include "services/core/localization.h"
#include "services/core/settings.h"

namespace spades {

/// Owns the single instances that need no screen, for one run of the game. It needs an `engine::Platform`.
class CoreServices : public engine::Single<CoreServices> {
public:
    enum class SettingsMade { atOnce, later };

    explicit CoreServices(SettingsMade when = SettingsMade::atOnce) {
        if (when == SettingsMade::atOnce) settings_.emplace();
    }

    /// Makes `settings()`, with an empty cache. The splash screen calls it.
    static void createSettings() { instance().settings_.emplace(); }

private:
    Localization localization_;
    AdMostManager ads_;
    std::optional<Settings> settings_;
};

}  // namespace spades

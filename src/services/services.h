#pragma once

#include "services/core/core_services.h"
#include "services/native_callbacks.h"
#include "services/sound_manager.h"
#include "services/third_party_manager.h"

namespace spades {

/// Owns every service for one run of the game. It needs an `engine::Platform` and an `engine::Stage`. There are no
/// settings until `CoreServices::createSettings` is called.
class Services {
private:
    CoreServices core_{CoreServices::SettingsMade::later};
    ThirdPartyManager thirdParty_;
    SoundManager sound_;
    /// Last, so that it opens when all is ready and closes before anything goes.
    native::Gate gate_;
};

}  // namespace spades

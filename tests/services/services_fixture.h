#pragma once

#include <gmock/gmock.h>

#include "services/services.h"
#include "support/stage/stage_driver.h"

namespace spades::test {

/// The services on an empty stage, as the splash screen leaves them.
class ServicesFixture : public testing::Test {
protected:
    ServicesFixture() {
        ThirdPartyManager::forgetFirstSession();
        engine::platform().files.setSearchPaths({"res/1x/", "res/"});
        CoreServices::createSettings();
    }

    TestDevice device;
    engine::Stage stage{{.audible = false}};
    std::optional<Services> services{std::in_place};
    StageDriver driver{device.clock};
};

}  // namespace spades::test

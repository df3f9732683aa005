#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "support/stage/stage_driver.h"

namespace spades::test {

/// What must exist before the driver, and outlive it.
struct SceneTestParts {
    TestDevice device;
    std::vector<std::string> notes;
    engine::Stage stage{{.audible = false}};
};

/// A running, empty scene of 540 x 960 points, and a diary for callbacks to write in.
class SceneTest : public testing::Test, protected SceneTestParts, public StageDriver {
protected:
    using Notes = std::vector<std::string>;

    SceneTest() : StageDriver(device.clock) {
        engine::platform().files.setSearchPaths({"res/1x/", "res/"});
        stage.replaceScene(std::make_unique<engine::Scene>());
        step();
    }

    [[nodiscard]] engine::Scene& scene() const { return *stage.scene(); }

    [[nodiscard]] std::function<void()> note(std::string text) {
        return [this, text = std::move(text)] { notes.push_back(text); };
    }
    /// What was noted since the last call.
    [[nodiscard]] Notes noted() { return std::exchange(notes, {}); }

    /// How many frames a host would draw in that time, had it drawn all that came before.
    [[nodiscard]] int framesDrawnIn(double seconds) {
        stage.buildFrame();
        int frames = 0;
        const auto count = [&] {
            if (stage.needsRedraw()) {
                stage.buildFrame();
                ++frames;
            }
            return false;
        };
        (void)waitUntil(count, seconds);
        return frames;
    }
};

}  // namespace spades::test

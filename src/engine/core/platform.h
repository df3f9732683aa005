#pragma once

#include <functional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/java_bridge.h"
#include "engine/core/main_queue.h"
#include "engine/core/random.h"
#include "engine/core/single.h"
#include "engine/core/store.h"

namespace engine {

/// What a host tells the game about the device that it runs on.
struct Device {
    /// The folder that holds "res/".
    std::string resourceRoot;
    std::string dataFolder;
    /// Two lower-case letters.
    std::string language = "en";
    /// Set to make a run repeatable.
    std::optional<std::uint32_t> seed;
    /// Shows an address in the device's browser.
    std::function<void(const std::string&)> openUrl = [](const std::string&) {};
};

/// All that one run of the game has of the outside world, the screen aside. The host makes it first and ends it last.
class Platform : public Single<Platform> {
public:
    Platform(Device description, const Clock& time, JavaBridge& javaLayer)
        : device(std::move(description)),
          clock(time),
          java(javaLayer),
          random(device.seed),
          files(device.resourceRoot, device.dataFolder),
          store(files.writablePath() + kStoreFileName) {}

    static constexpr const char* kStoreFileName = "store.sqlite";

    const Device device;
    const Clock& clock;
    JavaBridge& java;
    Random random;
    Files files;
    Store store;
    MainQueue mainQueue;
};

[[nodiscard]] inline Platform& platform() {
    return Platform::instance();
}

[[nodiscard]] inline Store& store() {
    return platform().store;
}

}  // namespace engine

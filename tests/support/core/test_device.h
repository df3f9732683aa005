#pragma once

#include <optional>

#include "engine/core/platform.h"
#include "support/core/manual_clock.h"
#include "support/core/scripted_java.h"

namespace spades::test {

/// An empty folder, removed with all in it when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Ends in a slash.
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// A device without a screen: the built resources, a fresh data folder, a seed, a clock and a Java layer under the
/// test's control, and a log that is kept instead of printed. `engine::platform()` works while it lives.
class TestDevice {
public:
    explicit TestDevice(std::uint32_t seed = 1, std::string language = "en");
    ~TestDevice();

    /// Ends the platform and starts it again on the same data. Whatever stands on it must be gone first.
    /// `meanwhile` finds the store's file closed.
    void restart(const std::function<void()>& meanwhile = {});

    [[nodiscard]] const std::string& dataFolder() const { return folder_.path(); }
    /// The folder that holds the built "res/".
    [[nodiscard]] static std::string resourceRoot();

    ManualClock clock;
    ScriptedJava java;
    std::vector<std::string> openedUrls;
    std::vector<std::string> logLines;
    /// The lines of the log that report a missing resource or text.
    std::vector<std::string> missing;

private:
    TemporaryFolder folder_;
    engine::Device device_;
    std::optional<engine::Platform> platform_;
};

}  // namespace spades::test

#include "support/core/test_device.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"

namespace spades::test {

// In memory where the system offers that: tests flush often, and have no use for a real disk's delay.
TemporaryFolder::TemporaryFolder() {
    for (const std::filesystem::path& parent :
         {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
        std::string name = parent / "spades-XXXXXX";
        if (mkdtemp(name.data())) {
            path_ = name + '/';
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

TestDevice::TestDevice(std::uint32_t seed, std::string language)
    : device_{resourceRoot(), folder_.path(), std::move(language), seed,
              [this](const std::string& url) { openedUrls.push_back(url); }} {
    engine::setLogSink([this](engine::LogKind kind, std::string_view line) {
        logLines.emplace_back(line);
        if (kind == engine::LogKind::missing) missing.emplace_back(line);
    });
    platform_.emplace(device_, clock, java);
}

TestDevice::~TestDevice() {
    platform_.reset();
    engine::setLogSink({});
}

void TestDevice::restart(const std::function<void()>& meanwhile) {
    // Another run draws other numbers, but the first seed still decides them all.
    device_.seed = static_cast<std::uint32_t>(engine::platform().random.between(0, 1 << 30));
    platform_.reset();
    if (meanwhile) meanwhile();
    platform_.emplace(device_, clock, java);
}

std::string TestDevice::resourceRoot() {
    return SPADES_RESOURCE_ROOT;
}

}  // namespace spades::test

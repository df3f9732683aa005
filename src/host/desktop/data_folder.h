#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace spades::desktop {

/// The folder that holds the player's progress, kept from other games for as long as this object or its process lives.
class DataFolder {
public:
    /// Creates it if need be. Throws, with advice for the player, when it cannot be written or is in use.
    explicit DataFolder(const std::string& path);

    /// In the user's XDG data folder; empty when the user has no home.
    [[nodiscard]] static std::string usualPath();

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock_;
};

}  // namespace spades::desktop

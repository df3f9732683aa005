#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/geometry.h"
#include "host/desktop/java/desktop_java.h"

namespace spades::desktop {

/// The device that the desktop stands for. Nothing here configures the game.
struct Options {
    std::optional<engine::Size> size;
    /// Two lower-case letters.
    std::string language;
    /// What the Java layer reports as the locale: a country, such as "IN".
    std::string locale;
    std::string dataFolder;
    Ads ads = Ads::rewarded;
    bool trace = false;
};

/// What is not given is as the system has it. Nothing when the line only asked for the help or the version, which have
/// then been printed. Throws `BadOption`.
[[nodiscard]] std::optional<Options> readOptions(int argc, const char* const* argv);

class BadOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace spades::desktop

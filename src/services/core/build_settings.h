#pragma once

#include <string_view>

/// Values that a build may choose; see the SPADES_ options in the top CMakeLists.txt.
namespace spades::buildSettings {

/// Six bytes. Matches saved under another key are lost.
[[nodiscard]] std::string_view scrambleKey();
[[nodiscard]] std::string_view privacyPolicyUrl();

}  // namespace spades::buildSettings

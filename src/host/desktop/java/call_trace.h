#pragma once

#include "engine/core/java_bridge.h"

namespace spades::desktop {

/// The call as JSON on one line, without its end: {"class":…,"method":…,"args":[…]}
[[nodiscard]] std::string toJson(const engine::JavaCall& call);

}  // namespace spades::desktop

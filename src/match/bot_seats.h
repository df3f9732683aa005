#pragma once

#include <memory>

#include "model/player.h"

namespace spades {

/// A computer player with a made-up name. A kind that names no strategy gives the first partnership strategy.
[[nodiscard]] std::unique_ptr<Player> makeBot(enumPlayerType kind, int seat);

}  // namespace spades

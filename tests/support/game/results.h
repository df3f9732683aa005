#pragma once

#include "services/sheets.h"
#include "support/game/harness.h"
#include "views/score_layer.h"

namespace spades::test {

/// Goes straight to a result screen, as the table does after a match of two hands, and lets it settle. What that match
/// has paid is for the caller to store first.
inline void openResult(Harness& game, bool won) {
    const ScoreLayer score{.playerNames = {"James", "Mei", "Omar", "You"},
                           .tricksHistory = {{2, 4, 3, 4}, {3, 4, 1, 5}},
                           .bidsHistory = {{3, 4, 3, 3}, {3, 3, 1, 5}},
                           .botPictureIndexes = {0, 7, 16}};
    Operations::ImageFileRemove("main.plist");
    Operations::ImageFileAdd("game-1.plist");
    Operations::ImageFileAdd(won ? "win.plist" : "lose.plist");
    won ? game.navigator().openWin(score) : game.navigator().openLose(score);
    game.settle();
}

}  // namespace spades::test

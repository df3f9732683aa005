#pragma once

#include "support/game/harness.h"

namespace spades::test {

/// A way in which the app ends, followed by the next start.
struct AppEnd {
    const char* name;
    void (*endAndStart)(Harness& game);
};

namespace appEnd {

inline constexpr AppEnd kKill{"a kill", [](Harness& game) {
                                  game.kill();
                                  game.start();
                              }};
inline constexpr AppEnd kClose{"the background, a kill and a start", [](Harness& game) { game.restart(); }};
inline constexpr AppEnd kKillAnHourIntoTheBackground{"a kill an hour into the background", [](Harness& game) {
                                                         game.background();
                                                         game.clock.advance(3600);
                                                         game.kill();
                                                         game.start();
                                                     }};
inline constexpr AppEnd kHostClose{"the background and the host's close", [](Harness& game) {
                                       game.background();
                                       game.startInTheSameProcess();
                                   }};
inline constexpr AppEnd kBackKeyExit{"an exit by the back key", [](Harness& game) { game.startInTheSameProcess(); }};

}  // namespace appEnd

/// Every way, for what must outlast them all.
inline constexpr AppEnd kEveryAppEnd[] = {appEnd::kKill, appEnd::kClose, appEnd::kKillAnHourIntoTheBackground,
                                          appEnd::kHostClose, appEnd::kBackKeyExit};

/// Those that go through the background first, as a phone does with an app it ends. A kill in the foreground takes
/// whatever has not been saved at any moment of a match.
inline constexpr AppEnd kAppEndsFromTheBackground[] = {appEnd::kClose, appEnd::kKillAnHourIntoTheBackground,
                                                       appEnd::kHostClose};

}  // namespace spades::test

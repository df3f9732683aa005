#include "host/desktop/quit_signals.h"

#include <SDL.h>
#include <semaphore.h>

#include <csignal>

namespace spades::desktop {
namespace {

sem_t signalled;

void relay() {
    while (sem_wait(&signalled) != 0) {
    }
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

}  // namespace

void catchQuitSignals() {
    sem_init(&signalled, 0, 0);
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { sem_post(&signalled); });
    // Whoever reads the trace may leave, and that must not cost the player the match.
    std::signal(SIGPIPE, [](int) {});
}

QuitSignalRelay::QuitSignalRelay() : thread_(relay) {}

QuitSignalRelay::~QuitSignalRelay() {
    sem_post(&signalled);
}

}  // namespace spades::desktop

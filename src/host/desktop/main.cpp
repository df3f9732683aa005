#include <SDL.h>
#include <dlfcn.h>

#include <filesystem>
#include <iostream>

#include "app/game_app.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "engine/stage.h"
#include "host/desktop/data_folder.h"
#include "host/desktop/main_loop.h"
#include "host/desktop/options.h"
#include "host/desktop/quit_signals.h"
#include "host/desktop/window.h"

namespace spades::desktop {
namespace {

constexpr int kBadOptionExit = 2;

/// The program's own folder, once it is seen to hold the resources.
std::string findResourceRoot() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    std::string root = base ? base.get() : "./";
    for (const char* part : {"1x", "2x", "3x", "backgrounds", "fonts", "localization", "sounds"}) {
        const std::string folder = root + "res/" + part;
        if (std::error_code error; std::filesystem::is_empty(folder, error) || error) {
            throw std::runtime_error(
                fmt::format("the resources in {} are missing: build them with scripts/play", folder));
        }
    }
    return root;
}

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// On a machine without a sound card ALSA prints a screenful, where the game has one line to say.
void hushAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(ignoreAlsaError);
}

void openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::log("no browser could be started for {}", url);
}

void play(const Options& options) {
    const std::string resourceRoot = findResourceRoot();
    const DataFolder dataFolder(options.dataFolder);
    Window window(options.size, resourceRoot + "res/icon.png");
    const QuitSignalRelay signals;
    hushAlsa();

    const engine::SystemClock clock;
    DesktopJava java(options.ads, options.trace ? &std::cout : nullptr, options.locale);
    engine::Platform platform({resourceRoot, options.dataFolder, options.language, std::nullopt, openUrl}, clock, java);
    engine::Stage stage({.frameSize = window.frameSize()});
    GameApp game;
    MainLoop loop(window, game);

    game.launch();
    loop.run();

    // A match is not saved while an advertisement shows, so a game that is in the background already goes there again.
    java.endAdvertisement();
    game.enterBackground();
    engine::store().sync();
}

}  // namespace
}  // namespace spades::desktop

int main(int argc, char** argv) {
    using namespace spades::desktop;
    catchQuitSignals();
    try {
        if (const auto options = readOptions(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::log("spades: {}", error.what());
        return dynamic_cast<const BadOption*>(&error) ? kBadOptionExit : EXIT_FAILURE;
    }
}

// spades-gallery: a PNG of every screen and overlay, at six sizes and in five languages.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "gallery/gallery.h"

namespace spades::gallery {
namespace {

// The list lives inside a function because the Tour constants of the other files are constructed
// before main, in no fixed order between files. The first of them to call this creates the list.
// For the same reason the order of tours from different files is not to be relied on.
std::vector<const Tour*>& tours() {
    static std::vector<const Tour*> all;
    return all;
}

struct Display {
    int width;
    int height;
    const char* language;

    // Gives, for example, 540x960-en. It ends each file name and is also the text that --display
    // searches.
    [[nodiscard]] std::string suffix() const { return fmt::format("{}x{}-{}", width, height, language); }
};

// Sizes vary in English only, and the other languages share 540x960, so this is ten displays and
// not thirty.
constexpr Display kDisplays[] = {{540, 960, "en"},   {960, 540, "en"},   {720, 960, "en"}, {1080, 2340, "en"},
                                 {1600, 1200, "en"}, {2340, 1080, "en"}, {540, 960, "tr"}, {540, 960, "de"},
                                 {540, 960, "fr"},   {540, 960, "pt"}};

/// Each visit starts the game at its own size, because the start decides the content scale.
bool takePictures(const Tour& tour, const Display& display, const std::filesystem::path& folder) {
    try {
        test::Harness game({.frameSize = {display.width, display.height}, .language = display.language});
        tour.visit(game, Camera([&](std::string_view name) {
                       const std::string path = folder / fmt::format("{}-{}.png", name, display.suffix());
                       // The exception ends the visit, so the tour's remaining pictures at this
                       // display are not taken, but the next tour still runs.
                       if (!game.screenshot().savePng(path)) throw std::runtime_error("cannot write " + path);
                       fmt::print("{}\n", path);
                   }));
        // A tour may write all its pictures and still count as failed, if the harness lists
        // something missing.
        return game.unexpectedlyMissing().empty();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} at {}: {}\n", tour.name, display.suffix(), error.what());
        return false;
    }
}

}  // namespace

// The list keeps the address, so a Tour has to stay in place until main has finished with it, as a
// constant at namespace scope does.
Tour::Tour(const char* tourName, Visit tourVisit) : name(tourName), visit(tourVisit) {
    tours().push_back(this);
}

}  // namespace spades::gallery

int main(int argc, char** argv) {
    using namespace spades::gallery;

    std::string folder;
    std::string tourFilter;
    std::string displayFilter;
    CLI::App options("Renders every screen and overlay of Spades as NAME-WxH-LANG.png.");
    options.add_option("DIR", folder, "Where the pictures go")->required();
    options.add_option("--tour", tourFilter, "Only the tours with this in their name");
    options.add_option("--display", displayFilter, "Only the displays with this in their WxH-LANG");
    CLI11_PARSE(options, argc, argv);

    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    bool complete = true;
    for (const Display& display : kDisplays) {
        // An empty filter is found in any text, so without the option nothing is skipped. The
        // filter 540x960 keeps five displays, one for each language.
        if (display.suffix().find(displayFilter) == std::string::npos) continue;
        for (const Tour* tour : tours()) {
            if (std::string_view(tour->name).find(tourFilter) == std::string_view::npos) continue;
            // takePictures stands on the left of && so that it still runs after an earlier tour
            // has failed.
            complete = takePictures(*tour, display, folder) && complete;
        }
    }
    return complete ? 0 : 1;
}

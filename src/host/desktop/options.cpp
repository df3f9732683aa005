/*
 * Turns the command line into Options: the system's language, country and data folder are filled
 * in first, and each option given then overwrites its own field. CLI11 finds the options and calls
 * the parsers here during parse(). What they throw leaves as a BadOption that points to the help,
 * while a request for the help or the version prints it and gives no options.
 */
#include "host/desktop/options.h"

#include <SDL.h>
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "host/desktop/data_folder.h"
#include "host/desktop/window.h"

namespace spades::desktop {
namespace {

constexpr int kLargestSide = 8192;

Options systemOptions() {
    Options options{.language = "en", .dataFolder = DataFolder::usualPath()};
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // SDL lists the locales in the user's order of preference and ends the list with an entry that
    // has no language, so an empty list fails the second test. Only the first entry is used, and
    // its country may be null.
    if (preferred && preferred->language) {
        options.language = preferred->language;
        options.locale = preferred->country ? preferred->country : "";
    }
    return options;
}

engine::Size parseSize(std::string_view text) {
    const auto side = [&](std::string_view digits) {
        int value = 0;
        const char* const end = digits.data() + digits.size();
        // The digits have to reach the end of the text, so "540px" fails. An empty text and a
        // number too large for an int both leave value at 0, which the lower limit then turns
        // away.
        if (std::from_chars(digits.data(), end, value).ptr != end || value < Window::kSmallestSide ||
            value > kLargestSide) {
            throw CLI::ValidationError("--size",
                                       fmt::format("{} is not a size such as 540x960, with sides from {} to {}", text,
                                                   Window::kSmallestSide, kLargestSide));
        }
        return value;
    };
    const std::size_t cross = text.find('x');
    // "540x960" is cut at the x into 540 and 960. Without an x the second side is empty and fails,
    // and in "540x960x2" it is "960x2", which fails too.
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

std::string parseLanguage(std::string code) {
    // Lower case comes first, so "EN" is accepted as "en", while "eng" and "e1" are refused.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return SDL_tolower(letter); });
    if (code.size() != 2 || !std::ranges::all_of(code, [](char letter) { return letter >= 'a' && letter <= 'z'; })) {
        throw CLI::ValidationError("--lang", fmt::format("{} is not a two-letter code such as en", code));
    }
    return code;
}

}  // namespace

std::optional<Options> readOptions(int argc, const char* const* argv) {
    // Serves both the check and the lookup of --ads. CLI11 runs the check before the function, so
    // at() only sees names that are in the map.
    const std::map<std::string, Ads> ads{{"none", Ads::none}, {"rewarded", Ads::rewarded}, {"all", Ads::all}};
    Options options = systemOptions();
    CLI::App line("Spades, against three computer players. The options describe the phone that the window stands for.",
                  "spades");
    line.footer("The mouse is the finger, Escape is the back key, and Ctrl+R turns the device.");
    line.set_version_flag("--version", "Spades " SPADES_VERSION);

    const auto option = [&](const char* name, const char* value, const char* help, const auto& take) {
        return line.add_option_function<std::string>(name, take, help)->option_text(value);
    };
    option("--size", "WxH", "Size of the window (default: 540x960, or 960x540 on a low display)",
           [&](const std::string& text) { options.size = parseSize(text); });
    option("--lang", "CODE", "Language: en, tr, de, fr or pt; any other gives English (default: the system's)",
           [&](const std::string& code) { options.language = parseLanguage(code); });
    option("--locale", "CODE", "Country, such as US or IN (default: the system's)",
           [&](const std::string& code) { options.locale = code; });
    option("--data-dir", "DIR", "Where progress is kept (default: spades in your XDG data folder)",
           [&](const std::string& path) { options.dataFolder = path; });
    option("--ads", "none|rewarded|all", "Which advertisements there are (default: rewarded)",
           [&](const std::string& kind) { options.ads = ads.at(kind); })
        ->check(CLI::IsMember(ads));
    line.add_flag("--trace", options.trace, "Print every call to the Java layer as a line of JSON");

    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI::Success is itself a ParseError, so it has to be caught first, or asking for the
        // help would count as a bad option.
        line.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw BadOption(fmt::format("{}; see spades --help", error.what()));
    }
    return options;
}

}  // namespace spades::desktop

#pragma once

#include <string>
#include <string_view>

#include "engine/core/single.h"
#include "engine/core/string_map.h"

namespace spades {

/// The numbers appear in the names of pictures that carry words.
enum languageCode { kEnglish = 1, kTurkish = 2, kGerman = 5, kPortuguese = 6, kFrench = 7 };

/// The texts of the device's language, read from "localization/" when the first one is needed.
class Localization : public engine::Single<Localization> {
public:
    [[nodiscard]] static Localization& getInstance();

    /// Empty for an unknown key.
    [[nodiscard]] static std::string localize(std::string_view key);
    /// With `arg` in place of the first "%s", and cut between characters to at most 99 bytes.
    [[nodiscard]] static std::string localize(std::string_view key, std::string_view arg);

    /// English for every language that we do not have.
    [[nodiscard]] static languageCode getLanguageCode();
    /// The guide to the game; empty when its file is missing.
    [[nodiscard]] static std::string getGameRules();

    /// Takes the texts of the device's language.
    void initialize() { fillValuesForLanguage(getLanguageCode()); }
    void fillValuesForLanguage(int language);

    [[nodiscard]] const engine::StringMap<std::string>& table() const { return table_; }

private:
    engine::StringMap<std::string> table_;
    std::string rulesFile_;
};

[[nodiscard]] inline std::string localize(std::string_view key) {
    return Localization::localize(key);
}

/// The text of `key` with `value` in place of its at-sign, as in "Round: @".
[[nodiscard]] std::string localizeAt(std::string_view key, std::string_view value);

}  // namespace spades

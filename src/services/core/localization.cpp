/*
 * Serves the game's texts from one table, read out of a bundled JSON file for the device's
 * language. The static lookups go through `getInstance`, which fills the table and the path of the
 * rules on first use. A key that is not found is added with an empty text, so even a lookup can
 * change the table.
 */
#include "services/core/localization.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "services/core/file_storage.h"
#include "services/core/stringhelper.h"

namespace spades {
namespace {

constexpr std::size_t kLongestFilledText = 99;

struct Language {
    languageCode code;
    std::string_view isoCode;
    std::string_view rulesIsoCode;
};

// English must stay first, as an unmatched language falls back to the front row. German has its
// own texts but the English rules.
constexpr std::array<Language, 5> kLanguages{{
    {kEnglish, "en", "en"},
    {kTurkish, "tr", "tr"},
    {kGerman, "de", "en"},
    {kPortuguese, "pt", "en"},
    {kFrench, "fr", "en"},
}};

template <class Value, class Member>
const Language& languageWith(Member member, const Value& value) {
    const auto found = std::ranges::find(kLanguages, value, member);
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

engine::StringMap<std::string> readTable(const std::string& file) {
    engine::StringMap<std::string> table;
    rapidjson::Document document;
    document.Parse(FileOperation::readBundledFile(file).c_str());
    // A file that is missing or fails to parse leaves no object here, so the table stays empty.
    if (!document.IsObject()) return table;
    for (const auto& entry : document.GetObject()) {
        if (entry.value.IsString()) table.emplace(entry.name.GetString(), entry.value.GetString());
    }
    return table;
}

std::string withFirstReplaced(std::string text, std::string_view placeholder, std::string_view value) {
    if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

Localization& Localization::getInstance() {
    Localization& self = instance();
    // The path doubles as the mark of a finished load: it is set even when the JSON gave nothing,
    // so a bad file is not read again at each lookup.
    if (self.rulesFile_.empty()) self.initialize();
    return self;
}

std::string Localization::localize(std::string_view key) {
    auto& table = getInstance().table_;
    if (const auto found = table.find(key); found != table.end()) return found->second;
    // Remembered, so that it is reported once.
    engine::logMissing("text", key);
    table.emplace(key, "");
    return {};
}

std::string Localization::localize(std::string_view key, std::string_view arg) {
    // The cut comes after the filling, so a long `arg` counts towards the limit.
    return stringhelper::cutToBytes(withFirstReplaced(localize(key), "%s", arg), kLongestFilledText);
}

languageCode Localization::getLanguageCode() {
    return languageWith(&Language::isoCode, std::string_view(engine::platform().device.language)).code;
}

std::string Localization::getGameRules() {
    return FileOperation::readBundledFile(getInstance().rulesFile_);
}

void Localization::fillValuesForLanguage(int language) {
    const Language& chosen = languageWith(&Language::code, language);
    table_ = readTable(fmt::format("localization/{}.json", chosen.isoCode));
    rulesFile_ = fmt::format("localization/gamerules_{}.txt", chosen.rulesIsoCode);
}

std::string localizeAt(std::string_view key, std::string_view value) {
    return withFirstReplaced(localize(key), "@", value);
}

}  // namespace spades

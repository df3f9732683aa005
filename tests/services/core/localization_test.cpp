#include <gmock/gmock.h>
#include <utf8.h>

#include <map>
#include <regex>

#include "services/core/core_services.h"
#include "support/core/test_device.h"

namespace spades {
namespace {

using Table = std::map<std::string, std::string>;

Table tableOf(const std::string& language) {
    const test::TestDevice device(1, language);
    const CoreServices services;
    const auto& table = Localization::getInstance().table();
    return {table.begin(), table.end()};
}

/// Each key with the placeholders of its text, in order.
Table placeholdersOf(Table table) {
    const std::regex placeholder("%s|@");
    for (auto& [key, text] : table)
        text = std::regex_replace(text, placeholder, "$&", std::regex_constants::format_no_copy);
    return table;
}

TEST(Texts, EveryTableHasTheSameKeysAndPlaceholders) {
    const Table english = placeholdersOf(tableOf("en"));
    EXPECT_EQ(english.size(), 255U);
    for (const char* language : {"en", "tr", "de", "fr", "pt"}) {
        const Table table = tableOf(language);
        EXPECT_EQ(placeholdersOf(table), english) << language;
        for (const auto& [key, text] : table) EXPECT_TRUE(!text.empty() && utf8::is_valid(text)) << language << key;
    }
}

TEST(Texts, NoTableBorrowsAPhraseFromAnother) {
    // Single words are often the same in two languages.
    const std::regex phrase("[a-z]{2} [a-z]{2}", std::regex::icase);
    std::map<std::string, std::string> firstSeenIn;
    for (const std::string language : {"en", "tr", "de", "fr", "pt"}) {
        for (const auto& [key, text] : tableOf(language)) {
            if (!std::regex_search(text, phrase)) continue;
            EXPECT_EQ(firstSeenIn.try_emplace(text, language).first->second, language) << key;
        }
    }
}

TEST(Texts, NoLineCanBreakBeforeAFrenchPunctuationMark) {
    for (const auto& [key, text] : tableOf("fr")) EXPECT_FALSE(std::regex_search(text, std::regex(" [!?:;]"))) << key;
}

TEST(Texts, FollowTheDevicesLanguage) {
    struct Case {
        const char* device;
        int code;
        const char* you;
        const char* inTheRules;
    };
    const Case cases[] = {
        {"en", 1, "You", "BLIND NIL"},  {"tr", 2, "Sen", "KÖR SIFIR"},  {"de", 5, "Du", "BLIND NIL"},
        {"pt", 6, "Você", "BLIND NIL"}, {"fr", 7, "Vous", "BLIND NIL"}, {"ja", 1, "You", "BLIND NIL"},
    };
    for (const Case& each : cases) {
        const test::TestDevice device(1, each.device);
        const CoreServices services;
        EXPECT_EQ(Localization::getLanguageCode(), each.code);
        EXPECT_EQ(localize("YOU"), each.you);
        EXPECT_THAT(Localization::getGameRules(), testing::HasSubstr(each.inTheRules));
    }
}

TEST(Texts, AnArgumentGoesInLiterallyAndTheCutKeepsCharactersWhole) {
    const test::TestDevice device;
    const CoreServices services;
    EXPECT_EQ(Localization::localize("MM_GAME_DESC", "350"), "Game ends when a team gets 350 points");
    EXPECT_EQ(Localization::localize("GAME_BEAT", "%s%n"), "Beat Score: %s%n");
    EXPECT_EQ(Localization::localize("MM_GENERALWINS", "x"), localize("MM_GENERALWINS"));
    EXPECT_EQ(localizeAt("MM_ROUND_NO", "3"), "Round: 3");

    const std::string upTo97 = std::string(97 - std::string_view("Beat Score: ").size(), 'x');
    EXPECT_EQ(Localization::localize("GAME_BEAT", upTo97 + "ğğ"), "Beat Score: " + upTo97 + "ğ");
    EXPECT_EQ(Localization::localize("GAME_BEAT", upTo97 + "♠"), "Beat Score: " + upTo97);
}

TEST(Texts, AnUnknownKeyIsEmptyAndReportedOnce) {
    const test::TestDevice device;
    const CoreServices services;
    EXPECT_EQ(localize("NO_SUCH_KEY") + localize("NO_SUCH_KEY"), "");
    EXPECT_EQ(device.missing.size(), 1U);
}

}  // namespace
}  // namespace spades

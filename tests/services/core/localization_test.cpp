/*
 * Compares the text tables of the five languages with each other and with the keys listed here,
 * then checks how a text is chosen and filled in. The language follows from the test device, so
 * tableOf sets up a new device and new services for a language and copies its table out. The later
 * tests look texts up directly while such a device and its services are alive. Two kinds of
 * placeholder occur: localize fills "%s" and localizeAt fills "@".
 */
#include <gmock/gmock.h>
#include <utf8.h>

#include <map>
#include <regex>
#include <set>

#include "services/core/core_services.h"
#include "support/core/test_device.h"

namespace spades {
namespace {

using Table = std::map<std::string, std::string>;

// Returns a copy in key order, because the device and the services end with this call. The device
// is declared first so that it outlives the services.
Table tableOf(const std::string& language) {
    const test::TestDevice device(1, language);
    const CoreServices services;
    const auto& table = Localization::getInstance().table();
    return {table.begin(), table.end()};
}

/// Each key with the placeholders of its text, in order.
Table placeholdersOf(Table table) {
    const std::regex placeholder("%s|@");
    // With format_no_copy whatever does not match is left out, and "$&" puts each match back.
    // "Game ends when a team gets %s points" becomes "%s", and a text without placeholders becomes
    // empty.
    for (auto& [key, text] : table)
        text = std::regex_replace(text, placeholder, "$&", std::regex_constants::format_no_copy);
    return table;
}

// Comparing the reduced maps checks keys and placeholders in one step, including how many there
// are and in what order. A translation that swaps "%s" and "@" would differ.
TEST(Texts, EveryTableHasTheSameKeysAndPlaceholders) {
    const Table english = placeholdersOf(tableOf("en"));
    // Without a fixed count, tables that were all empty would agree with each other and pass.
    EXPECT_EQ(english.size(), 255U);
    for (const char* language : {"en", "tr", "de", "fr", "pt"}) {
        const Table table = tableOf(language);
        EXPECT_EQ(placeholdersOf(table), english) << language;
        // Looks at the full texts, not the reduced ones, in which an empty string is normal.
        // English is in the loop for this check, as comparing it with itself proves nothing.
        for (const auto& [key, text] : table) EXPECT_TRUE(!text.empty() && utf8::is_valid(text)) << language << key;
    }
}

/// Every key that the game looks up, grouped by prefix.
// clang-format off
const std::set<std::string> kKeys{
    "GAME_BEAT", "GAME_SCORE", "GAME_TIME", "GAME_MOVE", "GAME_LOST", "GAME_HINT", "GAME_WON", "GAME_YC", "GAME_RC",
    "GAME_AUTOC",
    "DEMO_T1", "DEMO_T2",
    "HELP_FEE", "HELP_REWARD", "HELP_REWARD_UPPER", "HELP_INT", "HELP_YES", "HELP_NO", "HELP_T1", "HELP_T2",
    "HELP_0", "HELP_15", "HELP_25", "HELP_40", "HELP_50", "HELP_100", "HELP_200", "HELP_300", "HELP_", "HELP_BONUS",
    "HELP_YES_UPPER", "HELP_NO_UPPER",
    "DAILY_TITLE", "DAILY_1ST", "DAILY_2ND", "DAILY_3RD", "DAILY_4TH", "DAILY_5TH", "DAILY_NOTIFICATION",
    "DAILY_DONT_MISS", "DAILY_COLLECT", "DAILY_BONUS",
    "ABOUT_TITLE", "ABOUT_DEV", "ABOUT_GRAPH", "ABOUT_THANK",
    "OPT_LEFT_HAND", "OPT_NOTIFICATION", "OPT_SOUND", "OPT_SOUND_SETTINGS", "OPT_NO_BG", "OPT_MUSIC", "OPT_PR_SET",
    "OPT_PR_PNAME", "OPT_PR_NAME", "OPT_GP_SET", "OPT_GP_JOD", "OPT_GP_JOD_DESC", "OPT_GP_PASS", "OPT_GP_PASS_DESC",
    "OPT_GP_QOS", "OPT_GP_QOS_DESC", "OPT_GP_SHTCH", "OPT_GP_SHTCH_DESC", "OPT_SETTINGS", "OPT_GP_SPEED",
    "OPT_FIRST_ROUND_HEARTS", "OPT_FIRST_ROUND_HEARTS_DESC", "OPT_ANIMATIONS", "OPT_ANIMATIONS_DESC",
    "OPT_ANIM_INTERVAL_LOW", "OPT_ANIM_INTERVAL_HIGH", "OPT_ANIM_INTERVAL_CAPTION", "OPT_BAGS_PENALTY",
    "OPT_BAGS_PENALTY_DESC", "OPT_BIDDING_MODE_STANDARD", "OPT_BIDDING_MODE_MIRROR", "OPT_BIDDING_MODE_WHIZ",
    "OPT_BIDDING_MODE", "OPT_BIDDING_MODE_DESC_STANDARD", "OPT_BIDDING_MODE_DESC_MIRROR",
    "OPT_BIDDING_MODE_DESC_WHIZ", "OPT_NIL_BID", "OPT_BLIND_NIL_BID", "OPT_BLIND_NIL_BID_ON",
    "OPT_BLIND_NIL_BID_OFF", "OPT_BLIND_NIL_BID_100BEHIND", "OPT_OVER_TRICK_POINTS", "OPT_NIL_POINTS",
    "OPT_DEFAULT_RULES", "OPT_DEFAULT_TRUMPS", "OPT_HINT", "OPT_HINT_DESC",
    "MM_SETTINGS_SMALL", "MM_SETTINGS_EXIT_SMALL", "MM_T1", "MM_T2", "MM_T3", "MM_PROFILE_SMALL", "MM_COIN_LOW_MSG",
    "MM_SINGLE_GAME", "MM_ROUND_NO", "MM_END_OF_ROUND", "MM_GAME_DESC", "MM_GAME_DESC_SINGLE", "MM_BID", "MM_SCORE",
    "MM_SCORE_SMALL", "MM_WATCH_EARN", "MM_STORE", "MM_COLLECT", "MM_BEGINNER", "MM_INTERMEDIATE", "MM_ADVANCED",
    "MM_EXPERT", "MM_GENERALWINS", "MM_YOURWINS",
    "UB_NOT", "UB_AVAILABLE", "UB_CLAIM", "UB_REWARD", "UB_EASY", "UB_GOLD", "UB_WAITING",
    "PR_PROFILE", "PR_SELECT_AVATAR", "PR_WRITE_NAME", "PR_STATS", "PR_HELP",
    "BB_SOUND", "BB_REPLAY", "BB_HINT", "BB_UNDO", "BB_FINISH",
    "GB_CONTINUE", "GB_CANCEL", "GB_QUIT_GAME", "GB_PASSCARD", "GB_SELECTTHREECARDS", "GB_SELECTTHREECARDS_LEFT",
    "GB_SELECTTHREECARDS_OVER", "GB_SELECTTHREECARDS_RIGHT", "GB_SELECTTHREECARDS_NOPASS",
    "GB_SELECTTHREECARDS_NOPASS_VIDEO", "GB_SELECTTHREECARDS_NOPASS_VIDEO_INFO",
    "GB_SELECTTHREECARDS_DEALAGAIN_VIDEO", "GB_CONFIRM_PLAYEDCARDS_WATCHVIDEO",
    "BT_BET", "BT_SCORE", "BT_PLAY", "BT_CANCEL", "BT_DOUBLE_SINGLE", "BT_DOUBLE", "BT_SINGLE", "BT_SINGLE_TRY",
    "popup_privacy_policy_title", "popup_privacy_policy_content", "popup_privacy_policy_negative",
    "popup_privacy_policy_positive", "popup_privacy_policy_link", "popup_admost_consent_title",
    "popup_admost_consent_content", "popup_admost_consent_link",
    "game_scores_scoreboard", "game_scores_hand", "game_scores_red_team", "game_scores_blue_team", "game_scores_bid",
    "game_scores_made", "game_scores_round_bags", "game_scores_bonus", "game_scores_round_points",
    "game_scores_total_bags", "game_scores_10_bag_penalty", "game_scores_total_points", "game_scores_game_over",
    "game_see_cards", "game_bid_blind_nil", "game_wanna_see_cards", "game_kac_alir", "game_bid_nil",
    "RC_OK", "RC_MESSAGE", "RC_MESSAGE_INFO", "RC_MESSAGE_VIDEO_INFO",
    "THROW_DESC_DRAG", "THROW_DESC_TAP", "THROW_DESC_DOUBLE_TAP",
    "IR_GET_FREE", "IR_NO_THANKS", "IR_RATE_US",
    "TABLE_NOT_AVAILABLE_MONEY", "TABLE_NOT_AVAILABLE_LEVEL", "TABLE_NOT_AVAILABLE_MONEY_MARKET",
    "MORE_APPS", "STORE", "RV_COLLECT", "TRUX_OKEY", "TRUX_GET_CHIPS", "TRUX_WATCH_AD_GET_CHIPS", "SWITCH_ON",
    "SWITCH_OFF", "OPS_SETTINGS", "OPS_DECKS", "OPS_BGS", "STORE_BC", "MA_DOWNLOAD", "NOTIFICATION", "STATISTICS",
    "WINS", "GAMES", "LOSTS", "MOON_SHOT", "TOTAL_POINTS", "DOUBLE", "NEW_GAME", "EXIT", "EXPERIENCE", "REWARD",
    "MIN", "MAX", "GS_EXIT_GAME_CONFIRMATION_MSG", "OPTION_THROW", "SHOOTERS_CHOICE_DESC_26PLUS",
    "SHOOTERS_CHOICE_DESC_26MINUS", "ROUND", "ROUND_L", "POINTS_L", "YOU", "H", "M", "S", "UNLOCK_TABLE",
    "SELECT_TABLE", "TABLE", "NEW_LEVEL", "PLAY_NOW", "TABLES", "WATCH_EARN_UPPER", "LEVEL", "RULES_TITLE",
    "blind_nil", "nil", "TOTAL_BAGS", "FRAMES", "CARD_FACES", "USE_IT", "ACTIVE", "CHIP_WILL_BE_REMOVED_FRAME",
    "CHIP_WILL_BE_REMOVED_FACE", "SPIN", "WATCH_SPIN", "REWARDED_VIDEO_MESSAGE", "AD_MESSAGE", "BTN_HINT",
};
// clang-format on

TEST(Texts, EveryTableHoldsTheKeysThatTheGameLooksUpAndNoOthers) {
    // A set swallows duplicates, so a key listed twice would show up here as a lower count. A new
    // key has to be added to the list and to each table, and both counts of 255 raised.
    ASSERT_EQ(kKeys.size(), 255U);
    for (const char* language : {"en", "tr", "de", "fr", "pt"}) {
        std::set<std::string> keys;
        for (const auto& [key, text] : tableOf(language)) keys.insert(key);
        // Equality works in both directions: a key missing from a table fails, and so does one
        // that the list does not have.
        EXPECT_EQ(keys, kKeys) << language;
    }
}

// The placeholders and their places are part of these texts, because code fills them in. The per
// cent sign in "55%" is not followed by an s and so is no placeholder.
TEST(Texts, ThoseThatTheGameWorksWithReadAsTheyMust) {
    const std::pair<const char*, const char*> english[] = {
        {"YOU", "You"},
        {"DAILY_NOTIFICATION", "Your daily reward is ready. COME and PLAY!"},
        {"MM_GAME_DESC", "Game ends when a team gets %s points"},
        {"MM_GAME_DESC_SINGLE", "Game ends when a player gets %s points"},
        {"GAME_BEAT", "Beat Score: %s"},
        {"GAME_YC", "You have %s seconds"},
        {"GAME_RC", "Rival Has %s seconds"},
        {"MM_ROUND_NO", "Round: @"},
        {"REWARDED_VIDEO_MESSAGE", "You will watch ad and earn @ chips"},
        {"MM_GENERALWINS", "General Wins             55%"},
    };
    const Table table = tableOf("en");
    // A missing key makes at() throw, which also fails the test.
    for (const auto& [key, text] : english) EXPECT_EQ(table.at(key), text) << key;
    // One space, not an empty text, which the check for empty texts would reject.
    for (const char* language : {"en", "tr", "de", "fr", "pt"})
        EXPECT_EQ(tableOf(language).at("HELP_"), " ") << language;
}

// A text counts as a phrase if somewhere two plain letters, a space and two more plain letters
// follow each other. "Round: @" is therefore passed over, and so is a single word.
TEST(Texts, NoTableBorrowsAPhraseFromAnother) {
    // Single words are often the same in two languages.
    const std::regex phrase("[a-z]{2} [a-z]{2}", std::regex::icase);
    std::map<std::string, std::string> firstSeenIn;
    for (const std::string language : {"en", "tr", "de", "fr", "pt"}) {
        for (const auto& [key, text] : tableOf(language)) {
            if (!std::regex_search(text, phrase)) continue;
            // A text not met before is entered with the present language. For a known one,
            // try_emplace leaves the entry alone and returns it, so the comparison fails if
            // another table had the text first. Two keys of one table may share a text.
            EXPECT_EQ(firstSeenIn.try_emplace(text, language).first->second, language) << key;
        }
    }
}

TEST(Texts, NoLineCanBreakBeforeAFrenchPunctuationMark) {
    // Looks for an ordinary space, at which a line may break. A no-break space before the mark, or
    // no space at all, passes.
    for (const auto& [key, text] : tableOf("fr")) EXPECT_FALSE(std::regex_search(text, std::regex(" [!?:;]"))) << key;
}

// A device language without a table, here "ja", falls back to English and to its code 1. The codes
// are not consecutive: none of these languages has 3 or 4.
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
        // A new device and new services for each case, so that the language is chosen afresh.
        const test::TestDevice device(1, each.device);
        const CoreServices services;
        EXPECT_EQ(Localization::getLanguageCode(), each.code);
        EXPECT_EQ(localize("YOU"), each.you);
        // A fragment is enough to tell the Turkish rules from the others, which share the same
        // words here.
        EXPECT_THAT(Localization::getGameRules(), testing::HasSubstr(each.inTheRules));
    }
}

TEST(Texts, AnArgumentGoesInLiterallyAndTheCutKeepsCharactersWhole) {
    const test::TestDevice device;
    const CoreServices services;
    EXPECT_EQ(Localization::localize("MM_GAME_DESC", "350"), "Game ends when a team gets 350 points");
    // The argument is not read as a format, so its own "%s" and "%n" stay as they are.
    EXPECT_EQ(Localization::localize("GAME_BEAT", "%s%n"), "Beat Score: %s%n");
    // A text without "%s" comes back unchanged and the argument is dropped.
    EXPECT_EQ(Localization::localize("MM_GENERALWINS", "x"), localize("MM_GENERALWINS"));
    EXPECT_EQ(localizeAt("MM_ROUND_NO", "3"), "Round: 3");

    // "Beat Score: " has 12 bytes, so 85 letters bring the text to 97. A "ğ" takes two bytes: the
    // first ends at 99 and stays, the second would end at 101 and is dropped.
    const std::string upTo97 = std::string(97 - std::string_view("Beat Score: ").size(), 'x');
    EXPECT_EQ(Localization::localize("GAME_BEAT", upTo97 + "ğğ"), "Beat Score: " + upTo97 + "ğ");
    // The three bytes of this character would end at 100, and it is dropped whole. The longest
    // text is thus 99 bytes, and no character is split.
    EXPECT_EQ(Localization::localize("GAME_BEAT", upTo97 + "♠"), "Beat Score: " + upTo97);
}

TEST(Texts, AnUnknownKeyIsEmptyAndReportedOnce) {
    const test::TestDevice device;
    const CoreServices services;
    // Two lookups of the same key, so that a report for each would give two entries below.
    EXPECT_EQ(localize("NO_SUCH_KEY") + localize("NO_SUCH_KEY"), "");
    EXPECT_EQ(device.missing.size(), 1U);
}

}  // namespace
}  // namespace spades

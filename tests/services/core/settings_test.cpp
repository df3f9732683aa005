/*
 * Pins down the settings layer from both ends: what is read through settings(), keys:: and the
 * static Settings functions, and what lies in the raw store under each key name. A typical test
 * puts a value straight into store(), behind the back of the cache, then calls
 * CoreServices::createSettings() so that the next read starts from a new cache. Keys outside the
 * cache are read again without that call. Writes are checked the other way round, through a setter
 * and then out of store(). Key names and enumerator numbers are therefore a fixed format: changing
 * one loses touch with values that are already stored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <type_traits>

#include "services/core/core_services.h"
#include "support/core/test_device.h"

namespace spades {
namespace {

using engine::store;

// GoogleTest builds a new fixture object for each test, so every test starts with its own device
// and its own services, and the defaults can be read before anything is stored.
class SettingsTest : public testing::Test {
protected:
    // Members are built in the order of declaration and destroyed in reverse, so the device is
    // there before the services start and is still there while they shut down.
    test::TestDevice device;
    CoreServices services;
};

// Two kinds of correction occur. Some values fall back to the default: profile 33 reads as 2,
// although 32 is accepted. Others are moved to the nearest limit: game_speed 2 reads as 3 rather
// than as its default 6, and bid 2,000,000,000 reads as 500,000,000. The rows sit on both sides of
// a limit where they can, so that moving a limit by one fails here.
TEST_F(SettingsTest, StoredValuesThatTheGameCannotUseAreCorrectedInTheCacheOnly) {
    struct Case {
        const char* key;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        // Enumerations and booleans are cast to int so that one row type serves them all.
        int (*read)();
        int whenAbsent;
        // Pairs of the number put into the store and the number that must then be read. Equal
        // halves mean that the value is accepted as it is.
        std::vector<std::pair<int, int>> storedAndRead;
    };
    // clang-format off
    const Case cases[] = {
        {"losing_score", [] { return settings().settingLosingScore(); },        150, {{100, 150}, {350, 350}}},
        {"game_speed",   [] { return settings().settingGameSpeed(); },          6,   {{2, 3}, {7, 7}}},
        {"throw",        [] { return int(settings().settingCardThrowMode()); }, 1,   {{0, 1}, {2, 2}, {3, 3}}},
        {"nilbid",       [] { return int(settings().nilbid.get()); },           1,   {{2, 0}, {1, 1}, {0, 0}}},
        {"profile",      [] { return settings().profile.get(); },               2,   {{-1, 2}, {32, 32}, {33, 2}}},
        {"trumps",       [] { return int(settings().settingTrumps()); },        0,   {{-1, 0}, {5, 5}, {6, 0}}},
        {"frame",        [] { return settings().frame.get(); },                 0,   {{-1, 0}, {31, 31}, {32, 0}}},
        {"bid",          [] { return settings().bid.get(); },                   500, {{-5, 0}, {10, 10}, {2'000'000'000, 500'000'000}}},
        {"overtrick",    [] { return settings().overtrick.get(); },             1,   {{-1, -1}, {-2'000'000'000, -10'000}}},
        {"face",         [] { return settings().face.get(); },                  0,   {{-1, 0}, {4, 4}, {5, 0}}},
        {"selectedroom", [] { return keys::selectedroom.get(); },               1,   {{-1, 0}, {23, 23}, {24, 0}}},
        {"animationInterval", [] { return int(Settings::storedFrameRate()); },  30,  {{0, 30}, {60, 60}, {61, 30}}},
    };
    // clang-format on
    for (const Case& each : cases) {
        // This must come before the inner loop, which leaves its last number in the store under
        // the same key.
        EXPECT_EQ(each.read(), each.whenAbsent) << each.key;
        for (const auto& [stored, read] : each.storedAndRead) {
            store().setInt(each.key, stored);
            // A value that has been read once stays in the cache, so without this call the second
            // pair of a row would still give the result of the first.
            CoreServices::createSettings();
            EXPECT_EQ(each.read(), read) << each.key << " = " << stored;
            // The raw number must survive the read. Correction happens on the way out, and a plain
            // read does not write the corrected value back.
            EXPECT_EQ(store().getInt(each.key), stored) << each.key;
        }
    }
}

/// How a value of each type lives in the store: booleans as the integers 1 and 0.
template <class T>
void storeAs(const char* key, T value) {
    // The branches are chosen at compile time, so a type is compiled against its own store call
    // alone. Enumerations take the last branch as well: BlindNil{2} is stored as the integer 2.
    if constexpr (std::is_same_v<T, std::string>) {
        store().setString(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        store().setFloat(key, value);
    } else {
        store().setInt(key, static_cast<int>(value));
    }
}

// The counterpart of storeAs. Each read passes a fallback that no row of the table uses, so a key
// that was never written shows up as a mismatch instead of passing for a default.
template <class T>
T storedAs(const char* key) {
    if constexpr (std::is_same_v<T, std::string>) {
        return store().getString(key, "absent");
    } else if constexpr (std::is_same_v<T, float>) {
        return store().getFloat(key, -12345);
    } else if constexpr (std::is_same_v<T, bool>) {
        const int stored = store().getInt(key, -12345);
        // Converting to bool would hide a stray number, since 2 and the fallback -12345 would both
        // become true. The integer is checked before it is reduced to true or false.
        EXPECT_TRUE(stored == 0 || stored == 1) << key << " = " << stored;
        return stored == 1;
    } else {
        return static_cast<T>(store().getInt(key, -12345));
    }
}

/// A cached key: its default on an empty store, then a value stored under its name and read through the cache, then
/// the default set through the cache and found in the store.
struct CachedKey {
    const char* key;
    // Hides the value type of the key, so that integers, floats, booleans and enumerations can
    // share one array.
    std::function<void()> check;
};

// T is deduced from the member and from both values, and all three must agree. That is why the
// float rows are written 30.0f and the enumeration rows BlindNil{0}. The two values must differ:
// otherwise reading the second would prove nothing, and setting the first again would be no change
// and would not reach the store.
template <class T>
CachedKey cached(const char* key, _data<T> Settings::*member, T fallback, T other) {
    // Captures by copy, because the check runs after this function has returned and its parameters
    // are gone.
    return {key, [=] {
                EXPECT_EQ((settings().*member).get(), fallback);
                // Written past the cache, under the literal name. If the member were bound to
                // another name, the read after the rebuild would still give the default.
                storeAs(key, other);
                CoreServices::createSettings();
                EXPECT_EQ((settings().*member).get(), other);
                (settings().*member).set(fallback);
                // The set just before changes the cached value from the second one back to the
                // default, so it has to arrive in the store, under the same name and in the same
                // type.
                EXPECT_EQ(storedAs<T>(key), fallback);
            }};
}

// The rows touch one key each, and no key appears twice, so a row can still expect an unwritten
// key when its turn comes.
TEST_F(SettingsTest, EveryCachedKeyHasItsNameTypeAndDefault) {
    using S = Settings;
    using BlindNil = S::enumSettingBlindNil;
    using Trumps = S::enumSettingTrumps;
    using Bidding = S::enumSettingBiddingMode;
    using Throw = S::enumSettingCardThrowMode;
    // clang-format off
    const CachedKey keys[] = {
        cached("losing_score",             &S::losing_score,             150,   350),
        cached("profile",                  &S::profile,                  2,     32),
        cached("game_speed",               &S::game_speed,               6,     7),
        cached("notification",             &S::notification,             true,  false),
        cached("showanimations",           &S::showanimations,           true,  false),
        cached("animationInterval",        &S::animationInterval,        30.0f, 60.0f),
        cached("bagsPenalty",              &S::bagsPenalty,              true,  false),
        cached("frame",                    &S::frame,                    0,     31),
        cached("face",                     &S::face,                     0,     4),
        cached("nilbid",                   &S::nilbid,                   true,  false),
        cached("blindnil",                 &S::blindnil,                 BlindNil{0}, BlindNil{2}),
        cached("trumps",                   &S::trumps,                   Trumps{0},   Trumps{5}),
        cached("biddingmode",              &S::biddingmode,              Bidding{0},  Bidding{2}),
        cached("overtrick",                &S::overtrick,                1,     -1),
        cached("nilpoint",                 &S::nilpoint,                 100,   50),
        cached("blindnilpoint",            &S::blindnilpoint,            200,   100),
        cached("throw",                    &S::throwMode,                Throw{1},    Throw{2}),
        cached("hintmode",                 &S::hintmode,                 0,     2),
        cached("showhint",                 &S::showhint,                 true,  false),
        cached("bid",                      &S::bid,                      500,   10),
        cached("playerXLevel",             &S::playerXLevel,             1,     7),
        cached("playerXLevelPrevious",     &S::playerXLevelPrevious,     1,     7),
        cached("playerXExperince",         &S::playerXExperince,         0,     1234),
        cached("playerXExperincePrevious", &S::playerXExperincePrevious, 0,     1234),
        cached("coin",                     &S::coin,                     200.0f, 12.5f),
    };
    // clang-format on
    for (const CachedKey& each : keys) {
        // The expectations sit inside a shared lambda, where a failure would show the same line
        // for each key. The trace adds the name of the key to the message.
        SCOPED_TRACE(each.key);
        each.check();
    }

    // The name is checked apart from the table because it is read through
    // settingProfilePlayerName(), which supplies "You" while none is stored.
    EXPECT_EQ(settings().settingProfilePlayerName(), "You");
    store().setString("name", "Ann");
    CoreServices::createSettings();
    EXPECT_EQ(settings().settingProfilePlayerName(), "Ann");
    // For minbids, it is the write and its name that are checked: a negative number must arrive in
    // the store unchanged.
    settings().minbids.set(-1);
    EXPECT_EQ(store().getInt("minbids"), -1);
}

// These keys are read from the store on each call, so a value stored behind them is visible at
// once, without createSettings().
TEST_F(SettingsTest, EveryKeyOutsideTheCacheHasItsNameAndDefault) {
    struct Case {
        const char* key;
        int fallback;
        // The reads return different types, such as a number, a flag or a tournament result, and
        // are brought to int so that they fit one table.
        std::function<int()> read;
    };
    // clang-format off
    const Case cases[] = {
        {"isSingleMode",                 0,  [] { return keys::isSingleMode.get(); }},
        {"sound",                        1,  [] { return keys::sound.get(); }},
        {"music",                        1,  [] { return keys::music.get(); }},
        {"selectedroom",                 1,  [] { return keys::selectedroom.get(); }},
        {"increasecoin",                 200, [] { return keys::increasecoin.get(); }},
        {"increasecoinextra",            0,  [] { return keys::increasecoinextra.get(); }},
        {"reward",                       0,  [] { return keys::reward.get(); }},
        {"experience",                   0,  [] { return keys::experience.get(); }},
        {"NumberOfGamesWon",             0,  [] { return Settings::getNumberOfGamesWon(); }},
        {"NumberOfGamesPlayed",          0,  [] { return Settings::getNumberOfGamesPlayed(); }},
        {"NumberOfGamesUpperLimit",      1,  [] { return Settings::getNumberOfGamesUpperLimit(); }},
        {"NumberOfGamesLostConsecutive", 0,  [] { return Settings::getNumberOfGamesLostConsecutive(); }},
        {"NumberOfTournamentPlayed",     0,  [] { return Settings::getNumberOfTournamentPlayed(); }},
        {"LastTournament",               0,  [] { return int(Settings::getLastTournamentResult()); }},
        {"LastMOneTournament",           0,  [] { return int(Settings::getLastMinusOneTournamentResult()); }},
        {"first_game",                   1,  [] { return keys::first_game.get(); }},
        {"first_game_ended",             0,  [] { return keys::first_game_ended.get(); }},
        {"first_game_254",               1,  [] { return keys::first_game_254.get(); }},
        {"FIRST_TIME",                   1,  [] { return keys::FIRST_TIME.get(); }},
        {"USED_BEFORE",                  1,  [] { return keys::USED_BEFORE.get(); }},
        {"FIRST_WON",                    0,  [] { return keys::FIRST_WON.get(); }},
        {"PRIVACY_POLICY_ACCEPTED",      -1, [] { return keys::PRIVACY_POLICY_ACCEPTED.get(); }},
        {"betScreen",                    0,  [] { return keys::betScreen.get(); }},
        {"profileScreen",                1,  [] { return keys::profileScreen.get(); }},
        {"settingsScreen",               1,  [] { return keys::settingsScreen.get(); }},
        {"ratedme",                      0,  [] { return int(keys::ratedme.get()); }},
        {"PCSC",                         0,  [] { return keys::PCSC.get(); }},
        {"PLAYEDCARDS_WATCHED_BEFORE",   1,  [] { return keys::PLAYEDCARDS_WATCHED_BEFORE.get(); }},
        {"morvath",                      0,  [] { return keys::morvath.get(); }},
        {"morvathDNo",                   0,  [] { return keys::morvathDNo.get(); }},
    };
    // clang-format on
    for (const Case& each : cases) {
        EXPECT_EQ(each.read(), each.fallback) << each.key;
        // One minus the default always differs from the default, as no integer equals one minus
        // itself: 0 gives 1, 1 gives 0, 200 gives -199 and -1 gives 2. For selectedroom it gives
        // 0, which is still within its accepted range, so the number is read back as stored.
        store().setInt(each.key, 1 - each.fallback);
        EXPECT_EQ(each.read(), 1 - each.fallback) << each.key;
    }
    // The tuples hold references to the key objects themselves, so the later get() calls go to the
    // real keys and not to copies.
    const std::tuple<const TextKey&, const char*, const char*> texts[] = {
        {keys::framePa, "framePa", "10000000000000000000000000000000"},
        {keys::cardFPa, "cardFPa", "10000"},
        {keys::morvathDay, "morvathDay", ""},
    };
    for (const auto& [key, name, fallback] : texts) {
        EXPECT_EQ(key.get(), fallback) << name;
        store().setString(name, "01");
        EXPECT_EQ(key.get(), "01") << name;
    }
}

// Stored numbers outlive the program, so the enumerators must keep theirs. Here the names are tied
// to the numbers, while the table of cached keys uses bare numbers such as Throw{2}.
TEST_F(SettingsTest, EveryEnumerationIsStoredAsItsNumber) {
    using S = Settings;
    // Rows that share a key run one after the other on the same settings, each setting a value
    // other than the one before, so each is a change that must be written.
    const std::tuple<const char*, std::function<void()>, int> cases[] = {
        {"throw", [] { settings().settingCardThrowMode(S::enumSettingCardThrowMode::doubleTap); }, 2},
        {"throw", [] { settings().settingCardThrowMode(S::enumSettingCardThrowMode::tap); }, 1},
        {"biddingmode", [] { settings().settingBiddingMode(S::enumSettingBiddingMode::mirror); }, 1},
        {"biddingmode", [] { settings().settingBiddingMode(S::enumSettingBiddingMode::whiz); }, 2},
        {"biddingmode", [] { settings().settingBiddingMode(S::enumSettingBiddingMode::standard); }, 0},
        {"blindnil", [] { settings().settingBlindNil(S::enumSettingBlindNil::never); }, 1},
        {"blindnil", [] { settings().settingBlindNil(S::enumSettingBlindNil::whenBehind); }, 2},
        {"blindnil", [] { settings().settingBlindNil(S::enumSettingBlindNil::offered); }, 0},
        {"trumps", [] { settings().settingTrumps(S::enumSettingTrumps::standard); }, 0},
        {"LastTournament", [] { S::setLastTournamentResult(S::enumTournamentResult::won); }, 1},
        {"LastTournament", [] { S::setLastTournamentResult(S::enumTournamentResult::lost); }, 2},
        {"losing_score", [] { settings().losing_score.set(S::kTarget200); }, 200},
        {"losing_score", [] { settings().losing_score.set(S::kTarget350); }, 350},
        {"losing_score", [] { settings().losing_score.set(S::kTarget500); }, 500},
    };
    for (const auto& [key, set, stored] : cases) {
        set();
        // The fallback -1 is no enumerator's number in this table. It matters for the trumps row,
        // whose value 0 is also the default: if nothing were written, the result would be -1 and
        // not 0.
        EXPECT_EQ(store().getInt(key, -1), stored) << key;
    }
}

// The five counters get five different numbers, so a setter that writes under the name of another
// is noticed. The two tournament results differ for the same reason.
TEST_F(SettingsTest, TheUncachedCountersAreWrittenUnderTheirNames) {
    Settings::setNumberOfGamesPlayed(3);
    Settings::setNumberOfGamesWon(4);
    Settings::setNumberOfGamesUpperLimit(5);
    Settings::setNumberOfGamesLostConsecutive(6);
    Settings::setNumberOfTournamentPlayed(7);
    Settings::setLastTournamentResult(Settings::enumTournamentResult{2});
    Settings::setLastMinusOneTournamentResult(Settings::enumTournamentResult{1});
    const std::pair<const char*, int> stored[] = {
        {"NumberOfGamesPlayed", 3},          {"NumberOfGamesWon", 4},         {"NumberOfGamesUpperLimit", 5},
        {"NumberOfGamesLostConsecutive", 6}, {"NumberOfTournamentPlayed", 7}, {"LastTournament", 2},
        {"LastMOneTournament", 1},
    };
    for (const auto& [key, value] : stored) EXPECT_EQ(store().getInt(key), value) << key;
}

// NaN fails every ordered comparison, so a check of the form "below the minimum or above the
// maximum" would let it through. The infinities would pass half of such a check. Both float keys
// must give their defaults and not a limit.
TEST_F(SettingsTest, NumbersThatAreNotFiniteReadAsTheirDefaults) {
    for (const float broken : {NAN, INFINITY, -INFINITY}) {
        store().setFloat("coin", broken);
        store().setFloat("animationInterval", broken);
        CoreServices::createSettings();
        EXPECT_EQ(settings().coin.get(), 200);
        EXPECT_EQ(settings().animationInterval.get(), 30);
    }
}

TEST_F(SettingsTest, ASetReachesTheStoreOnlyWhenItIsTheFirstTouchOrAChange) {
    // 500 is the default of bid, so this set changes nothing that can be read. As the first touch
    // of the key it must be written all the same.
    settings().bid.set(500);
    EXPECT_TRUE(store().contains("bid"));

    // 100 is not accepted and reads as 150. Setting 150 then equals the value in the cache, so the
    // set is dropped and the store keeps its 100. Setting 200 is a change and is written.
    store().setInt("losing_score", 100);
    EXPECT_EQ(settings().settingLosingScore(), 150);
    settings().losing_score.set(150);
    EXPECT_EQ(store().getInt("losing_score"), 100);
    settings().losing_score.set(200);
    EXPECT_EQ(store().getInt("losing_score"), 200);

    // 500 is a target that would be accepted, so reading 200 can only mean that the cached value
    // was used.
    store().setInt("losing_score", 500);
    EXPECT_EQ(settings().settingLosingScore(), 200) << "the cache is never reloaded";
}

// Unlike profile.get(), which leaves an unusable number in the store, settingAvatar() writes the
// replacement back: 40 becomes 2 in both places. Code that calls it to show something must expect
// a write.
TEST_F(SettingsTest, ShowingTheAvatarMendsTheStore) {
    store().setInt("profile", 40);
    EXPECT_EQ(settings().settingAvatar(), 2);
    EXPECT_EQ(store().getInt("profile"), 2);
}

// Whether a name has been stored is what counts, not what it contains. The rebuilt cache makes
// sure that the second read comes from the store and not from the value just set.
TEST_F(SettingsTest, TheNameIsYouUntilOneIsStoredEvenAnEmptyOne) {
    EXPECT_EQ(settings().settingProfilePlayerName(), "You");
    settings().name.set("");
    CoreServices::createSettings();
    EXPECT_EQ(settings().settingProfilePlayerName(), "");
}

// Covers 2 modes, 4 brackets and 6 kinds, which makes 48 keys. The table must hold exactly that
// many names, in the order of the three loops below: the mode changes slowest and the kind
// fastest.
TEST_F(SettingsTest, StatisticsAreStoredByKindBracketAndMode) {
    // clang-format off
    const char* const names[] = {
        "playerYNumberOfLostsBEGINNER", "playerYNumberOfGamesBEGINNER", "playerYNumberOfNilsBEGINNER",
        "playerYNumberOfBlindNilsBEGINNER", "playerYNumberOfNilsWinBEGINNER", "playerYNumberOfBlindNilsWinBEGINNER",
        "playerYNumberOfLostsINTERMEDIATE", "playerYNumberOfGamesINTERMEDIATE", "playerYNumberOfNilsINTERMEDIATE",
        "playerYNumberOfBlindNilsINTERMEDIATE", "playerYNumberOfNilsWinINTERMEDIATE",
        "playerYNumberOfBlindNilsWinINTERMEDIATE",
        "playerYNumberOfLostsADVANCED", "playerYNumberOfGamesADVANCED", "playerYNumberOfNilsADVANCED",
        "playerYNumberOfBlindNilsADVANCED", "playerYNumberOfNilsWinADVANCED", "playerYNumberOfBlindNilsWinADVANCED",
        "playerYNumberOfLostsEXPERT", "playerYNumberOfGamesEXPERT", "playerYNumberOfNilsEXPERT",
        "playerYNumberOfBlindNilsEXPERT", "playerYNumberOfNilsWinEXPERT", "playerYNumberOfBlindNilsWinEXPERT",
        "playerYNumberOfLostsBEGINNERB", "playerYNumberOfGamesBEGINNERB", "playerYNumberOfNilsBEGINNERB",
        "playerYNumberOfBlindNilsBEGINNERB", "playerYNumberOfNilsWinBEGINNERB", "playerYNumberOfBlindNilsWinBEGINNERB",
        "playerYNumberOfLostsINTERMEDIATEB", "playerYNumberOfGamesINTERMEDIATEB", "playerYNumberOfNilsINTERMEDIATEB",
        "playerYNumberOfBlindNilsINTERMEDIATEB", "playerYNumberOfNilsWinINTERMEDIATEB",
        "playerYNumberOfBlindNilsWinINTERMEDIATEB",
        "playerYNumberOfLostsADVANCEDB", "playerYNumberOfGamesADVANCEDB", "playerYNumberOfNilsADVANCEDB",
        "playerYNumberOfBlindNilsADVANCEDB", "playerYNumberOfNilsWinADVANCEDB", "playerYNumberOfBlindNilsWinADVANCEDB",
        "playerYNumberOfLostsEXPERTB", "playerYNumberOfGamesEXPERTB", "playerYNumberOfNilsEXPERTB",
        "playerYNumberOfBlindNilsEXPERTB", "playerYNumberOfNilsWinEXPERTB", "playerYNumberOfBlindNilsWinEXPERTB",
    };
    // clang-format on
    const Statistic kinds[] = {Statistic::losts,     Statistic::games,   Statistic::nils,
                               Statistic::blindNils, Statistic::nilsWin, Statistic::blindNilsWin};
    // A level from each bracket, and the last level of the three first brackets.
    const std::pair<int, int> levels[] = {{1, 25}, {26, 50}, {51, 75}, {76, 2900}};
    // Moves on once per innermost pass and is not checked against the end of the table. Example:
    // mode false, second bracket and Statistic::games come to position 0 * 24 + 1 * 6 + 1 = 7,
    // which is "playerYNumberOfGamesINTERMEDIATE".
    const char* const* name = names;
    for (const bool solo : {false, true}) {
        for (const auto& [first, last] : levels) {
            for (const Statistic kind : kinds) {
                EXPECT_EQ(settings().statistic(kind, bracketOf(first), solo).key(), *name);
                // Both ends of a bracket must give the same key, which fixes the borders: 25 still
                // belongs to the first bracket and 26 to the second.
                EXPECT_EQ(settings().statistic(kind, bracketOf(last), solo).key(), *name);
                store().setInt(*name, 9);
                CoreServices::createSettings();
                EXPECT_EQ(settings().statistic(kind, bracketOf(first), solo).get(), 9) << *name;
                ++name;
            }
        }
    }
}

// The 7 is a marker placed behind the cache. It survives the repeated 500, which shows that no
// write took place, and is replaced once 600 is set.
TEST_F(SettingsTest, ASecondSetOfTheSameValueWritesNothing) {
    settings().bid.set(500);
    store().setInt("bid", 7);
    settings().bid.set(500);
    EXPECT_EQ(store().getInt("bid"), 7);
    settings().bid.set(600);
    EXPECT_EQ(store().getInt("bid"), 600);
}

// The label shows the room number plus one, padded with zeros to at least four digits. Padding
// never cuts: 9999 becomes 10000 and keeps all five. Room -1 gives 0000.
TEST(RoomLabel, CountsFromOneInFourDigits) {
    const std::pair<int, const char*> cases[] = {{-1, "_ROOM_0000"},  {0, "_ROOM_0001"},   {8, "_ROOM_0009"},
                                                 {9, "_ROOM_0010"},   {98, "_ROOM_0099"},  {99, "_ROOM_0100"},
                                                 {998, "_ROOM_0999"}, {999, "_ROOM_1000"}, {9999, "_ROOM_10000"}};
    for (const auto& [room, label] : cases) EXPECT_EQ(Settings::getLevelName(room), label);
}

}  // namespace
}  // namespace spades

/*
 * Fills the store and the saved match with what a game may find at its start, from plausible
 * progress to garbage. `prepareStore` writes options, bid, perhaps a match, and progress in turn;
 * damage comes last, so that it falls on values already in place. `damageStore` works at three
 * depths: single keys, the text of the saved match, and the bytes of the store's file.
 */
#include "monkey/stores.h"

#include <fmt/core.h>

#include <array>
#include <limits>

#include "services/core/core_services.h"
#include "services/core/experience.h"
#include "services/core/file_storage.h"
#include "support/match/blind_table.h"

namespace spades::monkey {

using engine::store;

namespace {

constexpr int kLeast = std::numeric_limits<int>::min();
constexpr int kMost = std::numeric_limits<int>::max();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The names must match the game's keys letter for letter: `spoilKey` is only called with names
// from this list, so a key that is left out or misspelt goes untested without any error.
std::vector<std::string> everyKey() {
    // clang-format off
    std::vector<std::string> keys{
        "losing_score", "bagsPenalty", "nilbid", "blindnil", "trumps", "biddingmode", "overtrick", "nilpoint",
        "blindnilpoint", "minbids", "game_speed", "notification", "showanimations", "animationInterval", "throw",
        "hintmode", "showhint", "profile", "frame", "face", "name", "bid", "playerXLevel", "playerXLevelPrevious",
        "playerXExperince", "playerXExperincePrevious", "coin", "isSingleMode", "sound", "music", "framePa", "cardFPa",
        "selectedroom", "increasecoin", "increasecoinextra", "reward", "experience", "betScreen", "profileScreen",
        "settingsScreen", "NumberOfGamesWon", "NumberOfGamesPlayed", "NumberOfGamesUpperLimit",
        "NumberOfGamesLostConsecutive", "NumberOfTournamentPlayed", "LastTournament", "LastMOneTournament",
        "first_game", "first_game_ended", "first_game_254", "FIRST_TIME", "USED_BEFORE", "FIRST_WON", "ratedme", "PCSC",
        "PLAYEDCARDS_WATCHED_BEFORE", "PRIVACY_POLICY_ACCEPTED", "morvath", "morvathDay", "morvathDNo", "time",
        "timespin"};
    // clang-format on
    for (const char* field : {"sec", "min", "hour", "day", "month", "year"}) {
        keys.push_back(fmt::format("start_time_{}", field));
        keys.push_back(fmt::format("start_time_{}spin", field));
        keys.push_back(fmt::format("saved_time_{}", field));
    }
    for (const char* counter : {"Losts", "Games", "Nils", "BlindNils", "NilsWin", "BlindNilsWin"}) {
        for (const char* bracket : {"BEGINNER", "INTERMEDIATE", "ADVANCED", "EXPERT"}) {
            // Each pair of counter and bracket gives two keys, as in `playerYNumberOfNilsEXPERT`
            // and `playerYNumberOfNilsEXPERTB`, 48 in all.
            for (const char* solo : {"", "B"})
                keys.push_back(fmt::format("playerYNumberOf{}{}{}", counter, bracket, solo));
        }
    }
    return keys;
}

int hostileNumber(Dice& dice) {
    // The limits and their neighbours provoke overflow: `kMost` cannot take one more, `kLeast`
    // cannot be negated, and 1 << 30 fits but its double does not.
    return dice.pick({kLeast, kLeast + 1, -100'000, -100, -1, 0, 1, 2, 3, 7, 14, 33, 2901, 1 << 30, kMost - 1, kMost});
}

// The type is chosen without regard to what the key normally holds: about one time in five a
// float, one in five a string, otherwise an int.
void spoilKey(const std::string& key, Dice& dice) {
    if (dice.oneIn(5)) {
        // Infinity, NaN, 3e9 and 3e38 have no int equivalent, so a plain cast of them is
        // undefined; NaN is also unequal to itself.
        store().setFloat(key, dice.pick({-kInfinity, -3e38f, -0.5f, 1e-40f, 3.5f, 3e9f, 3e38f, kInfinity,
                                         std::numeric_limits<float>::quiet_NaN()}));
    } else if (dice.oneIn(4)) {
        // The literal with the null byte is in two pieces because `\01` would be read as a single
        // octal escape, and its length of 3 is given because the constructor would otherwise stop
        // at the null.
        store().setString(key, dice.pick<std::string>({"", "1", "%s%n{}@", "\xff\xfe\xc3", "a\nb\tc", "🂡 العربية",
                                                       std::string("1\0"
                                                                   "1",
                                                                   3),
                                                       std::string(3000, '1')}));
    } else {
        store().setInt(key, hostileNumber(dice));
    }
}

/// Cuts the text short, or overwrites a few of its bytes.
void spoilBytes(std::string& text, Dice& dice) {
    // An empty text has no position to draw: the range would be 0 to -1.
    if (text.empty()) return;
    const auto somewhere = [&] { return static_cast<std::size_t>(dice.between(0, static_cast<int>(text.size()) - 1)); };
    // The new length is at most the old one less one, so this always cuts something and may leave
    // nothing.
    if (dice.oneIn(3)) return text.resize(somewhere());
    for (int left = dice.pick({1, 10, 1000}); left > 0; --left) {
        const std::size_t at = somewhere();
        text[at] = static_cast<char>(dice.between(0, 255));
    }
}

/// Mostly by another number in place of one, which leaves a document that can be parsed.
void spoilSavedMatch(Dice& dice) {
    // The minus belongs to the set so that a negative number is replaced whole: -12 turned into 7
    // gives 7, not -7.
    constexpr const char* kDigits = "-0123456789";
    std::string text = savedGameFile::read();
    if (dice.oneIn(4)) spoilBytes(text, dice);
    for (int left = dice.between(0, 2); left > 0; --left) {
        // The counters and the histories come before the long lists of cards.
        const int reach = dice.oneIn(2) ? 1500 : static_cast<int>(text.size());
        // The start may lie past the end of a short text; the search then finds nothing and the
        // round is skipped.
        const std::size_t at = text.find_first_of(kDigits, static_cast<std::size_t>(dice.between(0, reach)));
        if (at == std::string::npos) continue;
        const int number = dice.oneIn(2) ? dice.between(-1, 4) : hostileNumber(dice);
        // For a number that ends the text the second search yields `npos`, and `replace` limits
        // the huge count to what is there.
        text.replace(at, text.find_first_not_of(kDigits, at) - at, std::to_string(number));
    }
    (void)savedGameFile::write(text);
}

void spoilStoreFile(test::Harness& game, Dice& dice) {
    const std::string path = engine::platform().files.writablePath() + engine::Platform::kStoreFileName;
    // The qualified call picks the `restart` of `TestDevice`, even if `Harness` declares its own.
    game.TestDevice::restart([&] {
        std::string bytes = rwfile::readFile(path);
        spoilBytes(bytes, dice);
        (void)rwfile::writeFile(path, bytes);
    });
}

void saveSomeMatch(Dice& dice) {
    // Declared before the table, so it is destroyed after it.
    const CoreServices services;
    test::BlindTable table(dice.pick(test::kBotKinds));
    for (int steps = dice.between(0, 200); steps > 0 && !table.lastResult.gameOver; --steps) table.step();
    // A match that ended within the steps is not written, and whatever was saved before stays.
    if (!table.lastResult.gameOver) (void)writeSavedGame(table.save());
}

void chooseOptions(Dice& dice) {
    const struct {
        const char* key;
        int least;
        int most;
    } options[] = {{"isSingleMode", 0, 1},   {"trumps", 0, 5},
                   {"biddingmode", 0, 2},    {"nilbid", 0, 1},
                   {"blindnil", 0, 2},       {"bagsPenalty", 0, 1},
                   {"throw", 1, 2},          {"game_speed", 3, 10},
                   {"face", 0, 4},           {"showhint", 0, 1},
                   {"showanimations", 0, 1}, {"hintmode", 0, 2},
                   {"FIRST_WON", 0, 1},      {"PRIVACY_POLICY_ACCEPTED", -2, 1}};
    for (const auto& [key, least, most] : options) {
        // About a third of the options are not written and keep the state they had.
        if (!dice.oneIn(3)) store().setInt(key, dice.between(least, most));
    }
}

/// Close to the next level, so that a match may reach it.
void storeProgress(int level, float coins, Dice& dice) {
    store().setInt("playerXLevel", level);
    // Lands 1 to 20 points below the threshold: if that were 1000, between 980 and 999.
    store().setInt("playerXExperince", Experience().nextLevelExperience(level) - dice.between(1, 20));
    store().setFloat("coin", coins);
}

}  // namespace

const char* nameOf(StoreKind kind) {
    // The names follow the order of `StoreKind`, so a new kind needs its name at the same place;
    // `at` throws for a value without one.
    return std::array{"fresh", "poor", "rich", "damaged"}.at(static_cast<std::size_t>(kind));
}

void prepareStore(StoreKind kind, test::Harness& game, Dice& dice) {
    if (kind == StoreKind::fresh) return;
    chooseOptions(dice);
    test::Harness::makeRegular();
    // Only a rich store can go without this write, in half of the cases.
    if (kind != StoreKind::rich || dice.oneIn(2)) store().setInt("bid", dice.pick({10, 50, 500}));
    if (kind == StoreKind::damaged || dice.oneIn(4)) saveSomeMatch(dice);

    // A damaged store starts out as poor or rich with equal chance, so the damage meets both
    // ranges of level and coins.
    const bool poor = kind == StoreKind::poor || (kind == StoreKind::damaged && dice.oneIn(2));
    const int level = poor ? dice.between(1, 12) : dice.pick({9, 19, 25, 49, 75, 140, 350, Experience::kLastLevel});
    storeProgress(
        level, poor ? dice.pick({0.0f, 3.5f, 9.0f, 10.0f, 15.0f, 55.0f}) : dice.pick({3e3f, 1e6f, 3e7f, 3e9f, 2e11f}),
        dice);
    if (kind == StoreKind::damaged) damageStore(game, dice);
}

void damageStore(test::Harness& game, Dice& dice) {
    // Drawn once for the whole pass, so one store is spoiled throughout while another has only
    // about one key in fifty changed.
    const int rarity = dice.pick({1, 3, 10, 50});
    for (const std::string& key : everyKey()) {
        if (dice.oneIn(rarity)) spoilKey(key, dice);
    }
    if (dice.oneIn(2)) spoilSavedMatch(dice);
    if (dice.oneIn(6)) spoilStoreFile(game, dice);
}

}  // namespace spades::monkey

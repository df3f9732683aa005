#pragma once

#include <string>
#include <vector>

#include "engine/core/single.h"
#include "services/core/setting_record.h"
#include "services/core/stored_keys.h"

namespace spades {

inline constexpr int kAvatarCount = 33;
inline constexpr int kFrameCount = 32;
inline constexpr int kCardFaceCount = 5;
inline constexpr int kTrumpVariantCount = 6;

/// The statistics are kept apart for each range of levels.
enum class LevelBracket { beginner, intermediate, advanced, expert };

[[nodiscard]] constexpr LevelBracket bracketOf(int level) {
    if (level <= 25) return LevelBracket::beginner;
    if (level <= 50) return LevelBracket::intermediate;
    return level <= 75 ? LevelBracket::advanced : LevelBracket::expert;
}

/// Matches lost and finished; the player's nil and blind-nil bids, and those that succeeded.
enum class Statistic { losts, games, nils, blindNils, nilsWin, blindNilsWin };

/// The player's options, progress and statistics, each member named after its key: `settings().coin.get()`.
/// For the rendering thread. It does not exist until the splash screen makes it; see `CoreServices`.
class Settings : public engine::Single<Settings> {
public:
    /// What ranks above the ace of spades.
    enum class enumSettingTrumps { standard, jokers, jokersAndTwo, jokersAndTwoTwos, fourTwos, blackJacks };
    enum class enumSettingCardThrowMode { tap = 1, doubleTap = 2 };
    /// Mirror: every bid is the number of spades held. Whiz: that, or nil.
    enum class enumSettingBiddingMode { standard, mirror, whiz };
    enum class enumSettingBlindNil { offered, never, whenBehind };
    enum enumSettingLosingScore { kTarget150 = 150, kTarget200 = 200, kTarget350 = 350, kTarget500 = 500 };
    enum class enumTournamentResult { none, won, lost };

    Settings();

    /// 2 once the win screen has considered asking for a review in this run.
    int rateMeState = 0;
    /// The table is open for the first time ever.
    bool isFirstGame = false;
    /// The picture of the avatar in `profile`; not stored.
    std::string profilePictureFile;

    // Rules
    _data<int> losing_score;  ///< despite its name, the target score; at least 150
    _data<bool> bagsPenalty{"bagsPenalty", true};
    _data<bool> nilbid{"nilbid", true};
    _data<enumSettingBlindNil> blindnil{"blindnil", enumSettingBlindNil::offered};
    _data<enumSettingTrumps> trumps;
    _data<enumSettingBiddingMode> biddingmode{"biddingmode", enumSettingBiddingMode::standard};
    _data<int> overtrick{"overtrick", 1, soundPoints};
    _data<int> nilpoint{"nilpoint", 100, soundPoints};
    _data<int> blindnilpoint{"blindnilpoint", 200, soundPoints};
    _data<int> minbids{"minbids", -1};  ///< written with the default rules, and never read

    // Play
    _data<int> game_speed;  ///< at least 3
    _data<bool> notification{"notification", true};
    _data<bool> showanimations{"showanimations", true};
    _data<float> animationInterval;             ///< despite its name, frames per second: 30 to 60
    _data<enumSettingCardThrowMode> throwMode;  ///< the key "throw"
    _data<int> hintmode{"hintmode", 0};         ///< 0 not drawn yet, 1 after an idle delay, 2 on the button only
    _data<bool> showhint{"showhint", true};

    // Profile; the three indexes always lie inside their tables
    _data<int> profile;
    _data<int> frame;
    _data<int> face;
    _data<std::string> name{"name", ""};  ///< read it with `settingProfilePlayerName`

    // Progress
    _data<int> bid{"bid", 500, soundCount};  ///< the stake of a match, in coins
    _data<int> playerXLevel{kLevel.name, kLevel.fallback};
    _data<int> playerXLevelPrevious{"playerXLevelPrevious", 1};
    _data<int> playerXExperince{"playerXExperince", 0, soundCount};
    _data<int> playerXExperincePrevious{"playerXExperincePrevious", 0, soundCount};
    _data<float> coin;

    /// One of the 48 "playerYNumberOf..." counters.
    [[nodiscard]] _data<int>& statistic(Statistic kind, LevelBracket bracket, bool solo);

    [[nodiscard]] int settingHintMode() { return hintmode.get(); }
    [[nodiscard]] enumSettingCardThrowMode settingCardThrowMode() { return throwMode.get(); }
    void settingCardThrowMode(enumSettingCardThrowMode mode) { throwMode.set(mode); }
    [[nodiscard]] enumSettingTrumps settingTrumps() { return trumps.get(); }
    void settingTrumps(enumSettingTrumps variant) { trumps.set(variant); }
    void settingBiddingMode(enumSettingBiddingMode mode) { biddingmode.set(mode); }
    void settingBlindNil(enumSettingBlindNil offer) { blindnil.set(offer); }
    [[nodiscard]] int settingLosingScore() { return losing_score.get(); }
    [[nodiscard]] int settingGameSpeed() { return game_speed.get(); }
    /// "You" in the player's language until a name is stored, even an empty one.
    [[nodiscard]] std::string settingProfilePlayerName();
    /// The index of the avatar to show. Unlike `profile.get()` it also mends the store when that holds no avatar.
    [[nodiscard]] int settingAvatar();

    // Not cached.
    [[nodiscard]] static int getNumberOfGamesPlayed() { return keys::NumberOfGamesPlayed.get(); }
    static void setNumberOfGamesPlayed(int n) { keys::NumberOfGamesPlayed.set(n); }
    [[nodiscard]] static int getNumberOfGamesWon() { return keys::NumberOfGamesWon.get(); }
    static void setNumberOfGamesWon(int n) { keys::NumberOfGamesWon.set(n); }
    [[nodiscard]] static int getNumberOfGamesUpperLimit() { return keys::NumberOfGamesUpperLimit.get(); }
    static void setNumberOfGamesUpperLimit(int n) { keys::NumberOfGamesUpperLimit.set(n); }
    [[nodiscard]] static int getNumberOfGamesLostConsecutive() { return keys::NumberOfGamesLostConsecutive.get(); }
    static void setNumberOfGamesLostConsecutive(int n) { keys::NumberOfGamesLostConsecutive.set(n); }
    [[nodiscard]] static int getNumberOfTournamentPlayed() { return keys::NumberOfTournamentPlayed.get(); }
    static void setNumberOfTournamentPlayed(int n) { keys::NumberOfTournamentPlayed.set(n); }
    [[nodiscard]] static enumTournamentResult getLastTournamentResult();
    static void setLastTournamentResult(enumTournamentResult result);
    [[nodiscard]] static enumTournamentResult getLastMinusOneTournamentResult();
    static void setLastMinusOneTournamentResult(enumTournamentResult result);

    /// The analytics label of a room: "_ROOM_0001" for room 0.
    [[nodiscard]] static std::string getLevelName(int room);

    /// "animationInterval" straight from the store, for the start of the application, when there are no settings yet.
    [[nodiscard]] static float storedFrameRate();
    /// "face" straight from the store, likewise.
    [[nodiscard]] static int storedFace();
    /// "playerXLevel" straight from the store, which unlike the cache may be read on any thread.
    [[nodiscard]] static int storedLevel() { return kLevel.get(); }

private:
    // A damaged store may hold any number. These leave every real value alone, and room for the sums made of them.
    static int soundCount(int count);
    static int soundPoints(int points);

    static constexpr IntKey kLevel{"playerXLevel", 1};

    std::vector<_data<int>> statistics_;
};

[[nodiscard]] inline Settings& settings() {
    return Settings::instance();
}

}  // namespace spades

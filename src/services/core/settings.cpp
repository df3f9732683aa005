/*
 * Builds the cached records of the player's settings, many with a rule that replaces unusable
 * stored numbers on reading. The counters live in one flat list, whose order of building and of
 * lookup must agree. The frame rate and the card face can also be read before the settings exist,
 * through short-lived records with the same keys and rules.
 */
#include "services/core/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "services/core/localization.h"

namespace spades {
namespace {

using Trumps = Settings::enumSettingTrumps;
using ThrowMode = Settings::enumSettingCardThrowMode;

constexpr int kDefaultAvatar = 2;
constexpr float kStartingCoins = 200;
constexpr float kLowestFrameRate = 30;
constexpr float kHighestFrameRate = 60;

// In the order of `Statistic`, whose numbers pick the position. The names are part of the stored
// keys, so renaming one would lose its counters.
constexpr std::array kStatisticNames{"Losts", "Games", "Nils", "BlindNils", "NilsWin", "BlindNilsWin"};
constexpr std::array kBracketNames{"BEGINNER", "INTERMEDIATE", "ADVANCED", "EXPERT"};

template <int Lowest>
int atLeast(int value) {
    return std::max(value, Lowest);
}

template <class T, int Count, int Otherwise = 0>
T insideTable(T value) {
    const int index = static_cast<int>(value);
    return static_cast<T>(index >= 0 && index < Count ? index : Otherwise);
}

// Shared by the constructor and `storedFrameRate`, so both apply one rule. NaN fails the
// comparisons and reads as 30.
_data<float> frameRateRecord() {
    return {"animationInterval", kLowestFrameRate,
            [](float rate) { return rate >= kLowestFrameRate && rate <= kHighestFrameRate ? rate : kLowestFrameRate; }};
}

_data<int> faceRecord() {
    return {"face", 0, insideTable<int, kCardFaceCount>};
}

}  // namespace

Settings::Settings()
    : losing_score("losing_score", kTarget150, atLeast<kTarget150>),
      trumps("trumps", Trumps::standard, insideTable<Trumps, kTrumpVariantCount>),
      game_speed("game_speed", 6, atLeast<3>),
      animationInterval(frameRateRecord()),
      throwMode("throw", ThrowMode::tap, [](ThrowMode mode) { return mode == ThrowMode{0} ? ThrowMode::tap : mode; }),
      profile("profile", kDefaultAvatar, insideTable<int, kAvatarCount, kDefaultAvatar>),
      frame("frame", 0, insideTable<int, kFrameCount>),
      face(faceRecord()),
      coin("coin", kStartingCoins, [](float coins) { return std::isfinite(coins) ? coins : kStartingCoins; }) {
    // The nesting fixes each counter's position: partnership before solo, then the bracket, then
    // the kind.
    for (const char* soloSuffix : {"", "B"}) {
        for (const char* bracket : kBracketNames) {
            for (const char* kind : kStatisticNames) {
                statistics_.emplace_back(fmt::format("playerYNumberOf{}{}{}", kind, bracket, soloSuffix), 0,
                                         soundCount);
            }
        }
    }
}

// Four counts at the upper limit add up to 2,000,000,000, which still fits a 32-bit int.
int Settings::soundCount(int count) {
    return std::clamp(count, 0, 500'000'000);
}

int Settings::soundPoints(int points) {
    return std::clamp(points, -10'000, 10'000);
}

_data<int>& Settings::statistic(Statistic kind, LevelBracket bracket, bool solo) {
    // For solo, advanced and blindNils the row is 4 + 2 = 6, and the index 6 * 6 + 3 = 39 of 0 to
    // 47.
    const std::size_t row = (solo ? kBracketNames.size() : 0) + static_cast<std::size_t>(bracket);
    return statistics_.at(row * kStatisticNames.size() + static_cast<std::size_t>(kind));
}

std::string Settings::settingProfilePlayerName() {
    return name.getOr(localize("YOU"));
}

int Settings::settingAvatar() {
    const int avatar = profile.get();
    // The avatar is also the fallback, so a missing key compares equal and is not written.
    // `profile.set` would not mend the store, as the cache already holds this avatar.
    if (const IntKey stored{profile.key().c_str(), avatar}; stored.get() != avatar) stored.set(avatar);
    return avatar;
}

Settings::enumTournamentResult Settings::getLastTournamentResult() {
    return enumTournamentResult{keys::LastTournament.get()};
}

void Settings::setLastTournamentResult(enumTournamentResult result) {
    keys::LastTournament.set(static_cast<int>(result));
}

Settings::enumTournamentResult Settings::getLastMinusOneTournamentResult() {
    return enumTournamentResult{keys::LastMOneTournament.get()};
}

void Settings::setLastMinusOneTournamentResult(enumTournamentResult result) {
    keys::LastMOneTournament.set(static_cast<int>(result));
}

std::string Settings::getLevelName(int room) {
    // Widened before the addition, so the largest int cannot overflow.
    return fmt::format("_ROOM_{:04}", std::int64_t{room} + 1);
}

float Settings::storedFrameRate() {
    return frameRateRecord().get();
}

int Settings::storedFace() {
    return faceRecord().get();
}

}  // namespace spades

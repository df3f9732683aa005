#pragma once

#include <string>

#include "engine/core/platform.h"

namespace spades {

/// A key that is read and written straight in the store, with the default of its reads.
struct IntKey {
    const char* name;
    int fallback;

    [[nodiscard]] int get() const { return getOr(fallback); }
    [[nodiscard]] int getOr(int other) const { return engine::store().getInt(name, other); }
    void set(int value) const { engine::store().setInt(name, value); }
    void increment() const;
};

/// A position in a table of `count` rows. Whatever else the store holds reads as the first row.
struct IndexKey {
    const char* name;
    int fallback;
    int count;

    [[nodiscard]] int get() const;
    void set(int value) const { engine::store().setInt(name, value); }
};

struct BoolKey {
    const char* name;

    [[nodiscard]] bool get() const { return engine::store().getBool(name); }
    void set(bool value) const { engine::store().setBool(name, value); }
};

struct TextKey {
    const char* name;
    const char* fallback;

    [[nodiscard]] std::string get() const { return engine::store().getString(name, fallback); }
    void set(std::string value) const { engine::store().setString(name, std::move(value)); }
};

inline constexpr int kRoomCount = 24;

/// Every key outside `Settings` and the countdowns, under its own name: `keys::selectedroom.get()`.
namespace keys {

// clang-format off
// Options
inline constexpr IntKey   isSingleMode{"isSingleMode", 0};  ///< 1 solo, otherwise partnership
inline constexpr IntKey   sound{"sound", 1};                ///< effects are audible when 1
inline constexpr IntKey   music{"music", 1};                ///< only shown; there is no music

// The shop: character i is "1" when item i is owned
inline constexpr TextKey  framePa{"framePa", "10000000000000000000000000000000"};
inline constexpr TextKey  cardFPa{"cardFPa", "10000"};

// What one screen leaves for the next
inline constexpr IndexKey selectedroom{"selectedroom", 1, kRoomCount};
inline constexpr IntKey   increasecoin{"increasecoin", 200};          ///< the pending award; the gift reads `getOr(10)`
inline constexpr IntKey   increasecoinextra{"increasecoinextra", 0};  ///< the second half of a doubled award
inline constexpr IntKey   reward{"reward", 0};                        ///< coins paid for the last match
inline constexpr IntKey   experience{"experience", 0};                ///< experience gained in the last match
inline constexpr IntKey   betScreen{"betScreen", 0};                  ///< 1 when play-now opened the stake screen
inline constexpr IntKey   profileScreen{"profileScreen", 1};          ///< the screen to return to
inline constexpr IntKey   settingsScreen{"settingsScreen", 1};        ///< likewise

// Runs of luck, which steer the deal; `Settings` has an accessor for each
inline constexpr IntKey   NumberOfGamesWon{"NumberOfGamesWon", 0};
inline constexpr IntKey   NumberOfGamesPlayed{"NumberOfGamesPlayed", 0};
inline constexpr IntKey   NumberOfGamesUpperLimit{"NumberOfGamesUpperLimit", 1};
inline constexpr IntKey   NumberOfGamesLostConsecutive{"NumberOfGamesLostConsecutive", 0};
inline constexpr IntKey   NumberOfTournamentPlayed{"NumberOfTournamentPlayed", 0};
inline constexpr IntKey   LastTournament{"LastTournament", 0};
inline constexpr IntKey   LastMOneTournament{"LastMOneTournament", 0};

// Things that happen once
inline constexpr IntKey   first_game{"first_game", 1};              ///< the table has never been opened
inline constexpr IntKey   first_game_ended{"first_game_ended", 0};  ///< a match has ended
inline constexpr IntKey   first_game_254{"first_game_254", 1};      ///< the hint mode is still to be drawn
inline constexpr IntKey   FIRST_TIME{"FIRST_TIME", 1};              ///< no analytics event was ever sent
inline constexpr IntKey   USED_BEFORE{"USED_BEFORE", 1};            ///< despite its name, 1 until the first main menu
inline constexpr IntKey   FIRST_WON{"FIRST_WON", 0};                ///< the main menu may ask for consent again
inline constexpr BoolKey  ratedme{"ratedme"};                       ///< the review prompt was opened
inline constexpr IntKey   PCSC{"PCSC", 0};                          ///< the played-cards panel has shown how it scrolls
/// Despite its name, 1 until the offer to review the played cards is first confirmed.
inline constexpr IntKey   PLAYEDCARDS_WATCHED_BEFORE{"PLAYEDCARDS_WATCHED_BEFORE", 1};
/// 1 accepted, 0 declined at the table, -2 declined in the main menu, -1 never answered.
inline constexpr IntKey   PRIVACY_POLICY_ACCEPTED{"PRIVACY_POLICY_ACCEPTED", -1};

// The offer of our other card game
inline constexpr IntKey   morvath{"morvath", 0};         ///< times it was opened from the offer
inline constexpr TextKey  morvathDay{"morvathDay", ""};  ///< the day of the last offer
inline constexpr IntKey   morvathDNo{"morvathDNo", 0};   ///< offers made
// clang-format on

}  // namespace keys
}  // namespace spades

// The model, the computer players and the hints.

#include "bench/figure.h"
#include "services/core/core_services.h"
#include "support/core/test_device.h"
#include "support/match/blind_table.h"
#include "support/match/position.h"

namespace spades::bench {
namespace {

using test::BlindTable;

// Members are built in this order and destroyed in reverse, so the device is there for as long as
// the core.
struct Services {
    test::TestDevice device;
    CoreServices core;
};

/// Dealing, bidding, thirteen tricks and scoring, in matches of a usual length.
template <enumPlayerType Kind>
void playHands(benchmark::State& state) {
    constexpr int kHandsPerMatch = 10;
    const Services services;
    Settings::setNumberOfGamesUpperLimit(0);
    // Counts each match as ten iterations, one a hand, so the rate comes out in hands; a tenth of
    // the cost of a new match is part of each.
    while (state.KeepRunningBatch(kHandsPerMatch)) {
        test::BotMatch match(Kind);
        for (int hand = 0; hand < kHandsPerMatch; ++hand) {
            match.game.playNewGame(false);
            // SkipWithError makes the next KeepRunningBatch return false but does not leave this
            // loop, so the rest of the match is still played.
            if (!match.game.playNewGameOldFashion(false)) state.SkipWithError("a seat had no card");
        }
    }
}

/// Times `work` on a match in its tenth hand, just before the given step of the given trick.
void atTable(benchmark::State& state, BlindTable::Next moment, int trick, auto work) {
    // Playing up to the moment lies outside the timed loop. The services come first so that they
    // outlive the table.
    const Services services;
    BlindTable table(enumPlayerType::ruleBased2);
    while (table.game().handCount < 10 || table.game().trickNumber != trick || table.next != moment) table.step();
    while (state.KeepRunning()) benchmark::DoNotOptimize(work(table.game()));
}

// 10,000 hands a second leave 0.1 ms of CPU time for a hand.
const Budget kHandRate = perSecondAtLeast(10'000, "hands");
const Figure kFirst("play: first partnership strategy", kHandRate, playHands<enumPlayerType::ruleBased1>);
const Figure kSecond("play: second partnership strategy", kHandRate, playHands<enumPlayerType::ruleBased2>);
const Figure kSolo("play: solo strategy", kHandRate, playHands<enumPlayerType::ruleBasedSingle>);

const Figure kCardHint("card hint", millisecondsAtMost(0.2), [](benchmark::State& state) {
    atTable(state, BlindTable::Next::takeHumanCard, 2, Spades::GiveCardHint);
});

const Figure kBidHint("bid hint", millisecondsAtMost(1),
                      [](benchmark::State& state) { atTable(state, BlindTable::Next::bid, 0, Spades::BidForPlayers); });

const Figure kSave("saved match: build and print", millisecondsAtMost(1), [](benchmark::State& state) {
    atTable(state, BlindTable::Next::takeHumanCard, 7, [](const Game& game) { return printSavedGame(game.save()); });
});

}  // namespace
}  // namespace spades::bench

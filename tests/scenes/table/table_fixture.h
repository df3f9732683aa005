#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "support/game/table_player.h"
#include "support/game/videos.h"

namespace spades::test {

using Prompt = TablePlayer::Prompt;
using Phase = GameSceneTavrin::Phase;

/// A regular player who has just sat down at the table.
class Seated : public Harness {
public:
    using Options = std::vector<std::pair<const char*, int>>;

    /// `stored` is written to the store before the launch.
    explicit Seated(const Options& stored = {}, const HarnessOptions& device = {}) : Harness(device) {
        engine::store().setInt("losing_score", 500);
        for (const auto& [key, value] : stored) engine::store().setInt(key, value);
        startAsRegular();
        open("GameSceneTavrin");
    }

    TablePlayer player{*this};

    [[nodiscard]] GameSceneTavrin& table() const { return dynamic_cast<GameSceneTavrin&>(screen()); }
    [[nodiscard]] const Game& match() const { return *table().match(); }
    [[nodiscard]] int cardsHeld() const { return static_cast<int>(match().players[kHumanSeat]->hand.size()); }
    [[nodiscard]] std::string scoreOf(int seat) const {
        return textOf("playerBox" + std::to_string(seat) + "/pbx_lblScore");
    }
    [[nodiscard]] int soundCount(std::string_view name) const {
        return static_cast<int>(std::ranges::count_if(
            sounds, [&](const std::string& file) { return file.find(name) != std::string::npos; }));
    }

    /// Restarts the game on the present match, changed by `edit`.
    void resumeWith(const std::function<void(SavedGameDocument&)>& edit) {
        background();
        SavedGameDocument document = readSavedGame().value();
        edit(document);
        ASSERT_TRUE(writeSavedGame(document));
        kill();
        start();
    }

    /// From the bid panel, once it has settled: presses deal again, and its video begins.
    void pressDealAgain() {
        settle();
        tap("dealAgainButton");
        native::rewardedOnShow("");
    }

    /// Plays on to a turn on which some of the human's cards may be played and some not.
    [[nodiscard]] bool playUntilSomeAreGrey() {
        const bool reached = player.playUntil([this] {
            const std::size_t legal = player.prompt() == Prompt::card ? player.playable().size() : 0;
            return legal >= 2 && legal < player.hand().size();
        });
        settle();
        return reached;
    }
};

/// Thirteen tricks, each led by the last one's taker, played in turn and credited to its winner; and no card twice.
inline void expectSoundHand(const Game& match) {
    ASSERT_EQ(match.rounds.size(), kTricksPerHand);
    std::vector<int> seen;
    SeatRow taken{};
    int leader = match.handLeader;
    for (Round trick : match.rounds) {
        Cards cards;
        for (Card& card : trick.cards) {
            EXPECT_EQ(card.ownerSeat, seatAfter(leader, static_cast<int>(cards.size())));
            cards.push_back(&card);
            seen.push_back(card.CardIndexValue());
        }
        leader = seatAfter(leader, winningPosition(cards));
        ++taken.at(leader);
    }
    std::ranges::sort(seen);
    EXPECT_EQ(std::ranges::adjacent_find(seen), seen.end());
    ASSERT_EQ(match.tricksHistory.size(), match.handCount);
    EXPECT_EQ(match.tricksHistory.back(), taken);
    EXPECT_THAT(match.bidsHistory.back(), ::testing::Each(::testing::Ge(kNil)));
}

}  // namespace spades::test

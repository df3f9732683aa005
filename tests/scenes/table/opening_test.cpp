#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "model/saved_game.h"
#include "services/core/file_storage.h"
#include "services/core/settings.h"
#include "support/game/app_ends.h"
#include "support/game/results.h"
#include "support/game/table_player.h"

// From the press of Play to the first card, the table is open and its stake paid, but the match is not dealt yet.

namespace spades::test {
namespace {

using Phase = GameSceneTavrin::Phase;

constexpr float kCoins = 1000;
/// Well past the table's glide into place and the deal that follows it.
constexpr int kMostFrames = 60;

/// The table, from the moment that it is made to take over.
GameSceneTavrin* openingTable() {
    engine::Scene* scene = engine::stage().nextScene() ? engine::stage().nextScene() : engine::stage().scene();
    return dynamic_cast<GameSceneTavrin*>(scene);
}

std::vector<std::string> shorthands(const std::vector<Card>& cards) {
    std::vector<std::string> names;
    names.reserve(cards.size());
    for (const Card& card : cards) names.push_back(card.shorthand());
    return names;
}

struct Opener {
    const char* name;
    /// Leaves the game at the moment the stake is paid.
    void (*pressPlay)(Harness& game);
};

const Opener kOpeners[] = {
    {"the bet screen's Play",
     [](Harness& game) {
         game.startOn("BetScene", 1, kCoins);
         game.settle();
         release(game, "btnPlay");
     }},
    {"the result screen's new match",
     [](Harness& game) {
         game.startAsRegular();
         settings().coin.set(kCoins);
         settings().bid.set(50);
         openResult(game, true);
         release(game, "btnNewGame");
     }},
};

// At every frame up to the last card of the deal. The stake is paid, so the match is kept: the next start takes it up,
// as it was dealt, and the stake never comes back.
TEST(Opening, AnEndBeforeTheDealResumesTheSameMatchWithItsStakePaidOnce) {
    for (const Opener& opener : kOpeners) {
        for (const AppEnd& end : kAppEndsFromTheBackground) {
            bool dealt = false;
            for (int frame = 0; !dealt; ++frame) {
                SCOPED_TRACE(std::string(opener.name) + ", " + end.name + ", after frame " + std::to_string(frame));
                ASSERT_LT(frame, kMostFrames);
                Harness game;
                opener.pressPlay(game);
                const float paid = kCoins - static_cast<float>(settings().bid.get());
                ASSERT_EQ(settings().coin.get(), paid);
                const int dealsBefore = game.eventCount("ROUND_STARTED");
                for (int i = 0; i < frame; ++i) game.step();
                ASSERT_NE(openingTable(), nullptr);
                const Game* const shown = openingTable()->match();
                const std::vector<std::string> shownHand = shown ? humanHand(*shown) : std::vector<std::string>{};
                dealt = openingTable()->phase() == Phase::bidding;

                end.endAndStart(game);
                ASSERT_EQ(game.screenName(), "GameSceneTavrin") << "the match is kept, and the stake with it";
                EXPECT_EQ(settings().coin.get(), paid) << "the stake is paid once";
                EXPECT_EQ(game.eventCount("GAME_LOAD_SAVED_GAME_ENDED"), 1);
                EXPECT_EQ(game.eventCount("ROUND_STARTED"), dealsBefore + 1) << "one deal, resumed";
                ASSERT_NE(openingTable()->match(), nullptr);
                EXPECT_EQ(humanHand(*openingTable()->match()).size(), std::size_t{kTricksPerHand});
                EXPECT_EQ(openingTable()->phase(), Phase::bidding);
                if (shown) {
                    EXPECT_EQ(humanHand(*openingTable()->match()), shownHand) << "no second deal";
                }
            }
        }
    }
}

TEST(Opening, ABackgroundBeforeTheDealDealsOnceAndPlayGoesOn) {
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned before the background" : "not turned");
        Harness game;
        kOpeners[0].pressPlay(game);
        game.step();
        if (turned) game.rotate(false);
        game.background();
        ASSERT_TRUE(hasSavedGame());
        // A hand being dealt, unseen and unbid.
        const SavedTable saved = readSavedGame().value().table;
        EXPECT_TRUE(saved.gameIsInBiddingMode);
        EXPECT_EQ(saved.handNotShownYet, true);
        EXPECT_FALSE(saved.PassCardsPutBelow);
        game.foreground();
        // Past the glide into place, and past a layout that waited for the table to open.
        game.wait(1.5);
        EXPECT_EQ(game.eventCount("ROUND_STARTED"), 1);

        TablePlayer player(game);
        ASSERT_TRUE(player.playUntil(TablePlayer::Prompt::bid));
        for (const CardNode* card : player.hand()) EXPECT_NO_THROW(void(player.exposedPoint(*card)));
        ASSERT_TRUE(player.playHand());
        EXPECT_EQ(game.eventCount("ROUND_STARTED"), 1);
        EXPECT_EQ(openingTable()->match()->rounds.size(), std::size_t{kTricksPerHand});
        EXPECT_EQ(openingTable()->match()->handCount, 1);
    }
}

// The table moves into place, and only then is the first card thrown.
TEST(Opening, TheDealBeginsAsTheTableComesToRest) {
    for (const Opener& opener : kOpeners) {
        SCOPED_TRACE(opener.name);
        Harness game;
        opener.pressPlay(game);
        struct Frame {
            engine::Vec2 settingsButton;
            bool dealt;
        };
        std::vector<Frame> frames;
        for (int frame = 0; frame < kMostFrames; ++frame) {
            game.step();
            frames.push_back(
                {Harness::screenBounds(*game.find("settingsButton")).middle(), openingTable()->match() != nullptr});
        }
        const engine::Vec2 rest = frames.back().settingsButton;
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            const bool atRest = frames[frame].settingsButton.x == rest.x && frames[frame].settingsButton.y == rest.y;
            EXPECT_EQ(frames[frame].dealt, atRest) << "after frame " << frame + 1;
        }
    }
}

// Away at the moment of the deal, the player hears it on coming back, as the cards fly in.
TEST(Opening, ADealBegunInTheBackgroundIsHeardOnTheReturn) {
    bool dealt = false;
    for (int frame = 0; !dealt; ++frame) {
        SCOPED_TRACE("after frame " + std::to_string(frame));
        ASSERT_LT(frame, kMostFrames);
        Harness game;
        kOpeners[0].pressPlay(game);
        int heard = 0;
        engine::audio().setListener([&heard](std::string_view file) {
            if (file == "sounds/card_distribute.mp3" && !engine::audio().isPaused()) ++heard;
        });
        for (int i = 0; i < frame; ++i) game.step();
        dealt = openingTable()->match() != nullptr;

        game.background();
        game.wait(1);
        game.foreground();
        ASSERT_TRUE(game.waitUntil([] { return openingTable()->phase() == Phase::bidding; }, 2));
        EXPECT_EQ(heard, 1);
    }
}

TEST(Opening, AResumedMatchOutlivesAnEndBeforeItIsLoaded) {
    for (const AppEnd& end : kAppEndsFromTheBackground) {
        bool loaded = false;
        for (int frame = 0; !loaded; ++frame) {
            SCOPED_TRACE(std::string(end.name) + ", after frame " + std::to_string(frame));
            ASSERT_LT(frame, kMostFrames);
            Harness game;
            game.startOn("GameSceneTavrin", 1, kCoins);
            game.background();
            const std::vector<std::string> hand = shorthands(readSavedGame().value().seats.at(kHumanSeat).hand);
            game.kill();
            game.launch();
            ASSERT_TRUE(game.waitUntil([] { return openingTable() != nullptr; }));
            for (int i = 0; i < frame; ++i) game.step();
            loaded = openingTable()->match() != nullptr;

            end.endAndStart(game);
            ASSERT_EQ(game.screenName(), "GameSceneTavrin");
            ASSERT_NE(openingTable()->match(), nullptr);
            EXPECT_EQ(humanHand(*openingTable()->match()), hand);
            EXPECT_EQ(settings().coin.get(), kCoins);
        }
    }
}

}  // namespace
}  // namespace spades::test

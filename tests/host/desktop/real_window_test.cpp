/*
 * Plays the start of a match in the real program on a virtual X screen, with xdotool as the mouse,
 * and checks that the match survives SIGTERM and a restart. Route finds out in a windowless
 * rehearsal where to click. RealWindow runs the X server and the game, and uses the game's trace
 * to tell whether a click has worked.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "host/desktop/program.h"
#include "services/core/file_storage.h"
#include "support/game/table_player.h"

namespace spades::test {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

/// Where a first-time player taps, found out on a rehearsal without a window.
struct Route {
    Vec2 collect, playNow, play, seeCards, bid;
    std::vector<Vec2> cards;

    // Taps its way through the first start, since a control appears only after the one before it
    // was used. Just the places are kept: the real game may deal other cards, but they lie in the
    // same spots.
    Route() {
        Harness game;
        TablePlayer player(game);
        const auto tap = [&](const char* control) {
            EXPECT_TRUE(game.waitUntil([&] { return game.shows(control); })) << control;
            game.wait(1);
            const Vec2 place = Harness::screenBounds(*game.find(control)).middle();
            game.tap(place);
            return place;
        };
        game.start();
        collect = tap("btnCollect");
        playNow = tap("btnPlayNow");
        play = tap("btnPlay");
        seeCards = tap("seeCardsButton");
        bid = tap("bidNumbersbtn3");
        EXPECT_TRUE(player.playUntil(TablePlayer::Prompt::card));
        for (const CardNode* card : player.hand()) cards.push_back(player.exposedPoint(*card));
    }
};

/// The real program in a real window, which fills a virtual X screen.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        // With -displayfd 1 the server picks a free display and prints its number. The line break
        // shows that the number is complete: "99\n" becomes ":99".
        ASSERT_TRUE(server_.waitFor("\n")) << server_.errors();
        display_ = ":" + std::to_string(std::stoi(server_.output()));
    }
    void TearDown() override {
        // The game goes first, so that it does not lose its display while running.
        game.reset();
        std::ignore = server_.endWith(SIGTERM);
    }

    void start() {
        // emplace() ends a former game before it starts the new one. Both get the same data
        // folder, which is how the second start finds the saved match.
        game.emplace(std::vector<std::string>{"--trace", "--size", "540x960", "--data-dir", data_.path()},
                     Program::Environment{{"DISPLAY", display_}, {"SDL_VIDEODRIVER", "x11"}});
    }

    /// Leaves the game time to answer: it refuses a card that is touched too soon after another.
    void click(Vec2 point) {
        const auto pixel = [](float value) { return std::to_string(std::lround(value)); };
        // The engine counts y upwards and X counts it downwards, so a point at (270, 100) is
        // clicked at (270, 860).
        Program mouse({"mousemove", pixel(point.x), pixel(960 - point.y), "click", "1"}, {{"DISPLAY", display_}},
                      SPADES_XDOTOOL);
        EXPECT_EQ(mouse.waitForExit(), 0) << mouse.errors();
        std::this_thread::sleep_for(350ms);
    }

    /// Patient, because on a busy machine a click too many would land on the next screen.
    [[nodiscard]] bool clickUntil(const std::vector<Vec2>& points, std::string_view traced) {
        // Text from before this call does not count, or a trace left by an earlier step would pass
        // for an answer.
        const std::size_t soFar = game->output().size();
        for (std::size_t attempt = 0; attempt < 20; ++attempt) {
            std::this_thread::sleep_for(500ms);
            click(points[attempt % points.size()]);
            for (int poll = 0; poll < 30; ++poll) {
                if (game->output().find(traced, soFar) != std::string::npos) return true;
                // A single point gets 30 x 200 ms = 6 seconds before it is clicked again. With
                // several points the current one may not be the right one, so the next follows
                // after 0.6 seconds.
                std::this_thread::sleep_for(points.size() == 1 ? 200ms : 20ms);
            }
        }
        return false;
    }

    /// Waits for the turn, tries every place in the hand, ends the program and reads what it has saved.
    std::optional<SavedGameDocument> playAndQuit(const Route& route) {
        std::this_thread::sleep_for(6s);
        for (const Vec2 card : route.cards) click(card);
        EXPECT_EQ(game->endWith(SIGTERM), 0);
        EXPECT_EQ(game->errors(), "");
        return parseSavedGame(rwfile::readFileEncrypt(data_.path() + '\\' + std::string(savedGameFile::kName)));
    }

    std::optional<Program> game;

private:
    // -noreset keeps the server going when its last client leaves, as happens between two runs of
    // the game.
    Program server_{{"-displayfd", "1", "-screen", "0", "540x960x24", "-nolisten", "tcp", "-noreset"}, {}, SPADES_XVFB};
    std::string display_;
    TemporaryFolder data_;
};

TEST_F(RealWindow, AMatchBegunOnAFirstStartGoesOnAfterSigterm) {
    const Route route;
    start();
    ASSERT_TRUE(game->waitFor("MAINMENUSCENE_INIT_ENDED")) << game->errors();
    ASSERT_TRUE(clickUntil({route.collect}, "showLocalNotification"));
    ASSERT_TRUE(clickUntil({route.playNow}, "Bet Screen"));
    ASSERT_TRUE(clickUntil({route.play}, "Game Screen"));
    ASSERT_TRUE(clickUntil({route.seeCards, route.bid}, "PASSCARDS_BUTTON_CLICK"));
    const auto before = playAndQuit(route);
    ASSERT_TRUE(before);
    const std::vector<Card>& held = before->seats[kHumanSeat].hand;
    // A full hand of 13 would mean that none of the clicks played a card.
    ASSERT_LT(held.size(), 13);

    start();
    ASSERT_TRUE(game->waitFor("GAME_LOAD_SAVED_GAME_ENDED")) << game->output();
    const auto after = playAndQuit(route);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->state.handBids, before->state.handBids);
    EXPECT_LT(after->seats[kHumanSeat].hand.size(), held.size());
    // Cards that were all held before show that the old deal went on; a fresh deal would bring
    // others.
    for (const Card& card : after->seats[kHumanSeat].hand) {
        EXPECT_TRUE(std::ranges::any_of(held, [&](const Card& old) { return old.equals(card); }));
    }
}

}  // namespace
}  // namespace spades::test

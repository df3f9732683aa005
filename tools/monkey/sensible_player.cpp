/*
 * Brings a game left in an arbitrary state back to the main menu and proves that the menu still
 * reacts, with `require` stopping at the first step that has no effect. The back key and the taps
 * both end in `pause`, so the next look at screen, table and layers finds the game at rest. The
 * loops over layers, moves and screens are bounded, which turns a game that goes round in circles
 * into a failure.
 */
#include "monkey/sensible_player.h"

#include <fmt/format.h>

#include "monkey/sight.h"

namespace spades::monkey {
namespace {

using Prompt = test::TablePlayer::Prompt;

constexpr std::string_view kMainMenu = "MainMenuScene";
constexpr int kMostLayers = 10;
/// From the options, by the bet screen and the rooms.
constexpr int kMostScreens = 5;
/// Four times what a hand asks for.
constexpr int kMostMoves = 64;
constexpr double kPatience = 30;
/// Longer than the splash, a layout that the table has put off, and the wait after a video.
constexpr double kPause = 1.3;

}  // namespace

void SensiblePlayer::goHome(int mostHands) {
    pause();
    closeLayers();
    for (int hands = 0; hands < mostHands && player_.table(); ++hands) playHand();
    if (player_.table()) leaveMatch();

    // The comma closes the layers before each look at the name, so the back key then acts on the
    // screen itself. Five presses are allowed; a sixth round without the menu fails.
    for (int screens = 0; closeLayers(), game_.screenName() != kMainMenu; ++screens) {
        require(screens < kMostScreens, "stuck: the back key does not lead from {} to the main menu",
                game_.screenName());
        goBack();
    }
    tap("btnRules");
    require(game_.screenName() == "RulesScene", "stuck: the main menu does not answer");
}

void SensiblePlayer::closeLayers() {
    for (int closed = 0;; ++closed) {
        const std::vector<std::string_view> layers = openLayers();
        // The score of a hand is where play is meant to stop.
        if (layers.empty() || (isBetweenHands() && layers.size() == 1)) return;
        require(closed < kMostLayers, "stuck: {} on {} cannot be closed", fmt::join(layers, ", "), game_.screenName());
        goBack();
    }
}

void SensiblePlayer::playHand() {
    if (isBetweenHands()) tap("btnContinue");
    require(!isBetweenHands(), "stuck: the score table does not lead to the next hand");

    const auto isOver = [this] { return !player_.table() || isBetweenHands(); };
    // Includes `isOver`, because a hand can end without another move of the player, and the wait
    // would then run out its patience.
    const auto callsForMove = [&] { return isOver() || player_.prompt() != Prompt::nothing || !openLayers().empty(); };
    for (int moves = 0; !isOver(); ++moves) {
        require(moves < kMostMoves, "stuck: the table does not take the player's moves");
        require(game_.waitUntil(callsForMove, kPatience), "stuck: nothing happens at the table");
        if (isOver()) break;
        // An open layer goes first, and the move waits for the next round. The cast gives both
        // branches the type void.
        openLayers().empty() ? (void)player_.act() : closeLayers();
    }
    pause();
    closeLayers();
}

void SensiblePlayer::leaveMatch() {
    if (isBetweenHands()) tap("btnContinue");
    tap("exitButton");
    tap("exitConfirmationLayer/btnOk");
    require(game_.screenName() == kMainMenu, "stuck: the match cannot be left");
}

void SensiblePlayer::goBack() {
    pressBack_();
    require(!engine::stage().wantsToQuit(), "the back key ended the game instead of closing what was open");
    pause();
}

void SensiblePlayer::tap(std::string_view path) {
    require(game_.shows(path), "stuck: {} does not show {}", game_.screenName(), path);
    const engine::Vec2 middle = test::Harness::screenBounds(*game_.find(path)).middle();
    // `onScreen` clamps, so only a point within the screen equals its own result: x = -5 becomes 0
    // and fails.
    require(middle == onScreen(middle), "stuck: {} is off the screen", path);
    game_.tap(middle);
    pause();
}

void SensiblePlayer::pause() {
    // Waits at least once, and again while callbacks are owed, since the wait itself may lead to
    // new ones.
    do {
        ads_.sendAllOwed();
        game_.wait(kPause);
    } while (ads_.owesCallbacks());
}

bool SensiblePlayer::isBetweenHands() const {
    return player_.table() && player_.table()->phase() == GameSceneTavrin::Phase::betweenHands;
}

}  // namespace spades::monkey

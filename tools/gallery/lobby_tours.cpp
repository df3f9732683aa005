/*
 * Leads the gallery through the menu, its dialogs, the bet screen and the results. Each visit
 * stores the values that a screen is to show, opens the screen, gives it time and takes the
 * picture. What is stored stays in force for the rest of the visit, so the order of the steps
 * decides what the later pictures show. The constants at the end enter the visits in the gallery's
 * list.
 */
#include "gallery/gallery.h"
#include "services/core/settings.h"
#include "support/game/results.h"
#include "support/game/videos.h"

namespace spades::gallery {
namespace {

using test::Harness;

void becomeVeteran() {
    settings().playerXLevel.set(104);
    settings().playerXLevelPrevious.set(104);
    settings().playerXExperince.set(35'120);
    settings().coin.set(12'480'000);
    settings().frame.set(17);
}

void visitMenu(Harness& game, const Camera& shoot) {
    game.start();
    game.wait(2.5);
    shoot("gift");
    game.tap("btnCollect");
    game.settle();
    shoot("menu");
    game.tap("btnFreeCoins");
    shoot("menu-video-offer");
    game.pressBack();

    becomeVeteran();
    setVideos(game, test::Videos::none);
    game.tap("btnPlayNow");
    game.clock.shiftWall(3600);
    game.open("MainMenuScene");
    shoot("menu-gift-ready");
    game.tap("btnGift");
    game.wait(2.5);
    shoot("gift-single");
}

void visitMenuDialogs(Harness& game, const Camera& shoot) {
    keys::PRIVACY_POLICY_ACCEPTED.set(0);
    keys::FIRST_WON.set(1);
    game.java.answer("getLocale", "IN");
    game.startAsRegular();
    shoot("menu-sister-game");
    game.pressBack();
    shoot("menu-consent");
}

void visitBet(Harness& game, const Camera& shoot) {
    // The room is stored before the scene is opened, and the scene is opened anew for each room.
    const auto shootRoom = [&](int room, const char* name) {
        keys::selectedroom.set(room);
        game.open("BetScene");
        game.wait(0.5);
        game.tap("bidSlider");
        game.settle();
        shoot(name);
    };
    game.startAsRegular();
    shootRoom(0, "bet");
    shootRoom(9, "bet-coins-short");
    becomeVeteran();
    keys::isSingleMode.set(1);
    settings().losing_score.set(350);
    shootRoom(23, "bet-last-room");
}

void visitResults(Harness& game, const Camera& shoot) {
    const auto shootResult = [&](bool won, const char* name) {
        openResult(game, won);
        game.wait(1);
        shoot(name);
    };
    game.startAsRegular();
    settings().bid.set(50);
    settings().playerXExperince.set(14);
    keys::reward.set(200);
    keys::experience.set(14);
    shootResult(true, "win");
    game.tap("btnScore");
    game.settle();
    shoot("win-score-board");

    // With a bid of 50 still set from above, 30 coins do not cover another stake of the same size.
    settings().coin.set(30);
    shootResult(false, "lose");

    becomeVeteran();
    // The reward of 200 from the first win would still be in force here, so it is replaced along
    // with the level and the coins.
    keys::reward.set(8'000'000);
    shootResult(true, "win-last-room");
}

const Tour menu{"menu", visitMenu};
const Tour menuDialogs{"menu-dialogs", visitMenuDialogs};
const Tour bet{"bet", visitBet};
const Tour results{"results", visitResults};

}  // namespace
}  // namespace spades::gallery

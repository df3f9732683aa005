/*
 * Takes the rooms, the rules, the wheel and the shop, mostly in pairs that show a poor and a rich
 * player. Each visit starts directly on its scene, and whatever the scene should find in the store
 * or in a timer is set before that start. Later pictures of a visit build on the taps made for the
 * earlier ones.
 */
#include "engine/ui/scroll_view.h"
#include "gallery/gallery.h"
#include "services/core/timer_operations.h"
#include "support/game/videos.h"

namespace spades::gallery {
namespace {

using test::Harness;

void scrollToEnd(Harness& game) {
    game.find<engine::ScrollView>("scrollView")->jumpToPercent(100);
    game.settle();
}

void tapAndSettle(Harness& game, std::string_view path) {
    game.tap(path);
    game.settle();
}

void visitFirstRooms(Harness& game, const Camera& shoot) {
    game.startOn("GameRoomsScene", 3, 25);
    shoot("rooms-low");
    tapAndSettle(game, "tile2");
    shoot("rooms-coins-short");
    tapAndSettle(game, "btnWatch");
    shoot("rooms-video-offer");
    // The offer is closed and the videos are taken away before the same tile is tapped again, so
    // the second tap shows the other answer to a lack of coins.
    game.pressBack();
    test::setVideos(game, test::Videos::none);
    tapAndSettle(game, "tile2");
    shoot("rooms-coins-short-no-video");
}

void visitLastRooms(Harness& game, const Camera& shoot) {
    game.startOn("GameRoomsScene", 100, 7'500'000);
    scrollToEnd(game);
    shoot("rooms-high");
}

void visitRules(Harness& game, const Camera& shoot) {
    game.startOn("RulesScene");
    shoot("rules");
    scrollToEnd(game);
    shoot("rules-end");
}

void visitWaitingWheel(Harness& game, const Camera& shoot) {
    game.startOn("WheelScene");
    shoot("wheel-low-waiting");
}

void visitReadyWheel(Harness& game, const Camera& shoot) {
    // This precedes the start, so the wheel is ready when its scene opens.
    spinTimer.forceTimeIsUp();
    game.startOn("WheelScene", 90);
    shoot("wheel-high-ready");
    game.tap("btnSpin");
    game.wait(3);
    shoot("wheel-spinning");
    // Together with the wait before the last picture this makes 14 seconds from the tap, enough
    // for the wheel to stop.
    game.wait(11);
    shoot("wheel-prize");
}

void visitShopWithoutMeans(Harness& game, const Camera& shoot) {
    game.startOn("MarketScene", 5, 1'500);
    shoot("shop-faces-low");
    tapAndSettle(game, "framesTab");
    shoot("shop-frames-low");
    tapAndSettle(game, "tile2");
    shoot("shop-coins-short");
    // The message about the lack of coins has to go before another tile can be tapped.
    game.pressBack();
    tapAndSettle(game, "tile1");
    shoot("shop-confirm");
    game.tap("ShowMessageView/btnOk");
    game.wait(1.8);
    shoot("shop-bought");
}

void visitShopWithMeans(Harness& game, const Camera& shoot) {
    engine::store().setString("cardFPa", "11100");
    engine::store().setInt("face", 2);
    game.startOn("MarketScene", 300, 2e10f);
    shoot("shop-faces-high");
    game.tap("framesTab");
    game.scrollTo("tile28");
    game.settle();
    shoot("shop-frames-high");
}

// The --tour option searches these names and not those of the pictures: shop selects both shop
// tours, and low selects the low ones of rooms, wheel and shop.
const Tour firstRooms{"rooms-low", visitFirstRooms};
const Tour lastRooms{"rooms-high", visitLastRooms};
const Tour rules{"rules", visitRules};
const Tour waitingWheel{"wheel-low", visitWaitingWheel};
const Tour readyWheel{"wheel-high", visitReadyWheel};
const Tour shopWithoutMeans{"shop-low", visitShopWithoutMeans};
const Tour shopWithMeans{"shop-high", visitShopWithMeans};

}  // namespace
}  // namespace spades::gallery

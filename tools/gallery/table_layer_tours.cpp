/*
 * Takes what lies over the card table: the settings, the exit question, the review of played cards
 * and the promotion. Each visit sits down at a table, lets TablePlayer play until the wanted
 * moment comes, and then taps its way to the overlay. A moment that does not come ends the visit
 * with an exception, which the gallery reports.
 */
#include "gallery/gallery.h"
#include "support/game/table_player.h"

namespace spades::gallery {
namespace {

using test::Harness;
using test::TablePlayer;
using Prompt = TablePlayer::Prompt;

void reach(bool reached) {
    if (!reached) throw std::runtime_error("play has stalled");
}

void sitDown(Harness& game) {
    engine::store().setInt("losing_score", 500);
    engine::store().setInt("hintmode", 1);
    game.startAsRegular();
    game.open("GameSceneTavrin");
}

void visitDialogs(Harness& game, const Camera& shoot) {
    sitDown(game);
    reach(TablePlayer(game).playUntil(Prompt::bid));
    game.tap("settingsButton");
    shoot("table-settings");
    game.scrollTo("frameRateLowLabel");
    shoot("table-settings-end");
    game.pressBack();
    game.tap("exitButton");
    shoot("table-exit");
}

void visitReview(Harness& game, const Camera& shoot) {
    sitDown(game);
    TablePlayer player(game);
    // With ten cards or fewer in hand some tricks are complete, so there is something to review,
    // and the current trick has been started too.
    reach(player.playUntil(
        [&] { return player.prompt() == Prompt::card && player.hand().size() <= 10 && !player.trick().empty(); }));
    game.tap("playedCardsButton");
    game.wait(2);
    shoot("table-review");
    game.tap("imgScrollToRight");
    game.wait(1);
    shoot("table-review-scrolled");
    game.pressBack();
    game.tap("watchVideoButton");
    shoot("table-review-costs-video");
    game.tap("btnOk");
    shoot("table-video-loading");
}

void visitPromotion(Harness& game, const Camera& shoot) {
    game.java.answer("isInterstitialAdAvailable", true);
    keys::PRIVACY_POLICY_ACCEPTED.set(-1);
    sitDown(game);
    reach(TablePlayer(game).playUntil(Prompt::consent));
    // The advertisement was on offer only to bring up the consent question. It is withdrawn before
    // that is closed, so that the promotion can take its place.
    game.java.answer("isInterstitialAdAvailable", false);
    game.java.answer("getLocale", std::string("IN"));
    game.pressBack();
    reach(game.shows("LaunchMorvath"));
    shoot("table-promotion");
}

const Tour dialogs{"table-dialogs", visitDialogs};
const Tour review{"table-review", visitReview};
const Tour promotion{"table-promotion", visitPromotion};

}  // namespace
}  // namespace spades::gallery

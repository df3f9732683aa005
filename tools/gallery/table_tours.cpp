/*
 * Plays real hands at the card table and takes pictures at chosen moments. Each visit stores its
 * settings, opens the table, and has TablePlayer play until a condition on the prompt, the hand,
 * the trick or a visible node holds. Play only moves forward, so the conditions have to be listed
 * in the order in which a match reaches them. If one is not reached, expect throws and the visit
 * ends there.
 */
#include <algorithm>

#include "gallery/gallery.h"
#include "support/game/table_player.h"

namespace spades::gallery {
namespace {

using test::Harness;
using test::TablePlayer;
using Prompt = TablePlayer::Prompt;

void expect(bool reached) {
    if (!reached) throw std::runtime_error("play has stalled");
}

// Settings that differ from these, such as the single mode, are stored by the visit before it
// calls this, since the table is opened here.
void openTable(Harness& game) {
    engine::store().setInt("losing_score", 500);
    engine::store().setInt("hintmode", 2);
    engine::store().setInt("bid", 50);
    game.startAsRegular();
    game.open("GameSceneTavrin");
}

void visitPartnership(Harness& game, const Camera& shoot) {
    openTable(game);
    TablePlayer player(game);
    shoot("table-deal");
    expect(player.playUntil(Prompt::blindNilOffer));
    shoot("table-blind-nil");
    expect(player.playUntil(Prompt::bid));
    game.settle();
    game.tap("bidHintButton");
    shoot("table-bid");
    player.act();
    game.wait(1);
    shoot("table-bots-bid");

    // Three cards on the table mean that the human plays last, so the picture shows a nearly full
    // trick and the hint for the fourth card.
    expect(player.playUntil([&] { return player.prompt() == Prompt::card && player.trick().size() == 3; }));
    game.tap("hintButton");
    shoot("table-turn");
    // The human's card completes the trick, and only then can the points be waited for.
    player.act();
    expect(player.playUntil([&] { return game.shows("lblPoints"); }));
    game.wait(0.3);
    shoot("table-trick");
    game.tap("scoreButton");
    shoot("table-score");
    game.tap("btnContinue");

    expect(player.playUntil([&] { return game.shows("spadesqueen"); }));
    game.wait(0.6);
    shoot("table-spades-broken");
    expect(player.playHand());
    shoot("table-hand-end");
}

/// The lead moves round the table, so in some hand others play first, while no card of the human's is dimmed.
void visitFullHand(Harness& game, const Camera& shoot) {
    openTable(game);
    TablePlayer player(game);
    // A hand as large as the number of tricks means that the human has not played yet, and two
    // cards in the trick mean that two others have.
    expect(player.playUntil([&] { return std::ssize(player.hand()) == kTricksPerHand && player.trick().size() == 2; }));
    game.wait(0.3);
    shoot("table-full-hand");
}

void visitSolo(Harness& game, const Camera& shoot) {
    keys::isSingleMode.set(1);
    keys::selectedroom.set(12);
    engine::store().setInt("throw", 2);
    openTable(game);
    TablePlayer player(game, {.bid = kBlindNil});
    // The second hand is not started if the first one stalls. The picture shows the end of the
    // second.
    expect(player.playHand() && player.playHand());
    shoot("table-solo-hand-end");
    expect(player.playUntil([&] { return player.prompt() == Prompt::card && player.hand().size() == 8; }));
    game.settle();
    // Cards in a hand overlap, so the tap goes to a point where this one is exposed. Only a
    // playable card is chosen.
    game.tap(player.exposedPoint(*player.playable().front()));
    shoot("table-solo-raised-card");
}

/// The second hand is bid first by the computer players: the player looks at the cards, leaves the game, and comes back
/// to the same bids and the open panel.
void visitResumedBidding(Harness& game, const Camera& shoot) {
    openTable(game);
    TablePlayer player(game);
    // Plays the first hand, takes one step past its end, and goes on to the human's bid in the
    // second.
    expect(player.playHand() && player.act() && player.playUntil(Prompt::bid));
    game.restart();
    // The same player object goes on after the restart and has to reach the prompt again.
    expect(player.playUntil(Prompt::bid));
    game.settle();
    shoot("table-resumed-bid");
}

void visitConsent(Harness& game, const Camera& shoot) {
    keys::PRIVACY_POLICY_ACCEPTED.set(-1);
    game.java.answer("isInterstitialAdAvailable", true);
    openTable(game);
    expect(TablePlayer(game).playUntil(Prompt::consent));
    shoot("table-consent");
}

/// A whole deck with both jokers on the felt, and a hand, in each face.
void visitFaces(Harness& game, const Camera& shoot) {
    engine::store().setInt("trumps", 1);
    openTable(game);
    for (int face = 0; face < kCardFaceCount; ++face) {
        // The face is stored before the table is opened, so each pass gets a new table with that
        // face.
        settings().face.set(face);
        game.open("GameSceneTavrin");
        TablePlayer player(game);
        expect(player.playUntil([&] { return player.prompt() == Prompt::card && player.trick().size() >= 2; }));
        shoot("table-face-" + std::to_string(face));

        const engine::Size screen = engine::visibleSize();
        // Portrait screens get fewer columns, so that the cards stay large enough to compare.
        const int columns = screen.isLandscape() ? 13 : 8;
        const float width = screen.width / static_cast<float>(columns);
        engine::Node* sheet = game.screen().add(engine::colorLayer({20, 60, 40}), {.z = kTopmostZ});
        const Deck deck;
        Cards cards = deck.stock;
        std::ranges::sort(cards, handOrder);
        // The loop runs one step past the deck. That extra place shows a card's back, and the
        // first card is borrowed for it, since index deck.size() would be out of range.
        for (int i = 0; i <= deck.size(); ++i) {
            const bool back = i == deck.size();
            const int row = i / columns;
            engine::Node* card = sheet->add(createCardInterface(*cards.at(back ? 0 : i), !back));
            card->scaleToWidth(0.94f * width);
            // The position is a card's centre, measured from the bottom left, so rows are
            // subtracted from the height. On a portrait screen 800 wide a column is 100 wide, and
            // the card with index 9 is in column 1 of row 1: 150 from the left and 217.5 below the
            // top.
            card->setPosition({(i % columns + 0.5) * width, screen.height - (row + 0.5) * 1.45 * width});
        }
        shoot("table-deck-" + std::to_string(face));
    }
}

const Tour partnership{"table", visitPartnership};
const Tour fullHand{"table-full-hand", visitFullHand};
const Tour solo{"table-solo", visitSolo};
const Tour resumedBidding{"table-resumed-bidding", visitResumedBidding};
const Tour consent{"table-consent", visitConsent};
const Tour faces{"table-faces", visitFaces};

}  // namespace
}  // namespace spades::gallery

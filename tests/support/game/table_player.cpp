/*
 * Plays the card table the way a finger would: it reads what the screen waits for, then answers
 * with taps, drags and short waits sent through the harness. The `playUntil` loop ties this
 * together, waiting for a prompt or for the caller's condition, then letting one act answer the
 * prompt. Bids and cards are chosen from the nodes on show together with the match's own contract,
 * tricks and legality marks. The player keeps no state between acts beyond its style, so it can be
 * created in the middle of a match.
 */
#include "support/game/table_player.h"

#include <algorithm>
#include <stdexcept>

namespace spades::test {

using namespace engine;

namespace {

/// Longer than any wait between two prompts.
constexpr double kPatience = 30;
/// More than a match of a hundred hands asks for.
constexpr int kMostActs = 2000;
/// The table ignores a touch on a card that follows another too soon.
constexpr double kBetweenTouches = 0.31;

std::string bidButton(int bid) {
    return "bidNumbersbtn" + std::to_string(bid);
}

/// Low cards of the side suits first, high spades last.
int worth(const CardNode* node) {
    // The offset puts spades behind the side suits, which are mixed together by rank. `chooseCard`
    // relies on this order whenever it takes the front or back of a group.
    return node->card().getValue() + (node->card().isSpade() ? kHighestValue : 0);
}

}  // namespace

GameSceneTavrin* TablePlayer::table() const {
    return dynamic_cast<GameSceneTavrin*>(stage().scene());
}

// The order of the checks matters. A scene about to be replaced counts as no table, and the
// consent popup and the score table are recognised before the menu is looked at, since a disabled
// menu otherwise means that there is nothing to answer.
TablePlayer::Prompt TablePlayer::prompt() const {
    const GameSceneTavrin* scene = table();
    if (!scene || stage().nextScene()) return Prompt::nothing;
    if (scene->child("privacyPolicyPopup")) return Prompt::consent;
    if (scene->phase() == GameSceneTavrin::Phase::betweenHands) return Prompt::nextHand;
    if (!scene->child<Menu>("tableMenu")->isEnabled()) return Prompt::nothing;
    if (scene->child("blindNilOfferLayer")) return Prompt::blindNilOffer;
    if (scene->child("bidPanel")) return Prompt::bid;
    return scene->awaitsHumanCard() ? Prompt::card : Prompt::nothing;
}

bool TablePlayer::act() {
    switch (prompt()) {
        case Prompt::nothing: return false;
        // Any style other than blind nil declines the offer by looking at the cards.
        case Prompt::blindNilOffer: game_.tap(style_.bid == kBlindNil ? "blindNilButton" : "seeCardsButton"); break;
        case Prompt::bid: game_.tap(bidButton(chooseBid())); break;
        case Prompt::card: play(chooseCard()); break;
        case Prompt::consent: game_.tap("privacyPolicyPopup/button1"); break;
        case Prompt::nextHand:
            game_.tap("btnContinue");
            // A frame passes here, so that the next prompt is not read in the same frame as the
            // press.
            game_.step();
            break;
    }
    return true;
}

bool TablePlayer::playUntil(const std::function<bool()>& done) {
    for (int acts = 0; acts < kMostActs; ++acts) {
        bool finished = false;
        // Asks `done` before looking for a prompt, so a condition that already holds ends the play
        // with that prompt unanswered. A vanished table also ends the wait; `act` then finds
        // nothing to do and the result is false.
        const auto somethingToDo = [&] {
            finished = done();
            return finished || !table() || prompt() != Prompt::nothing;
        };
        // The condition is tried once without letting time pass, and only then waited for.
        if (!somethingToDo() && !game_.waitUntil(somethingToDo, kPatience)) return false;
        if (finished || !act()) return finished;
    }
    return false;
}

bool TablePlayer::playUntil(Prompt wanted) {
    return playUntil([&] { return prompt() == wanted; });
}

bool TablePlayer::playHand() {
    // Leaves the last hand's score table first; otherwise the condition below would hold at once
    // and no card would be played.
    if (prompt() == Prompt::nextHand) act();
    return playUntil([&] { return !table() || table()->phase() >= GameSceneTavrin::Phase::betweenHands; });
}

bool TablePlayer::playMatch() {
    return playUntil([&] { return !table(); });
}

// Keeps the order of the scene's children, which `exposedPoint` takes as the order in which cards
// lie over each other.
std::vector<CardNode*> TablePlayer::cardsNamed(std::string_view name) const {
    std::vector<CardNode*> cards;
    for (Node* node : stage().scene()->children()) {
        if (node->name() == name) cards.push_back(dynamic_cast<CardNode*>(node));
    }
    return cards;
}

std::vector<CardNode*> TablePlayer::playable() const {
    std::vector<CardNode*> cards = hand();
    // A hinted card blinks, so the grey of an illegal one is told by the rules' own mark.
    std::erase_if(cards, [&](const CardNode* node) {
        // Each card in the fan must also be in the human's hand in the model, because the lookup
        // is dereferenced directly.
        return !findCard(table()->match()->players[kHumanSeat]->hand, node->card().suit, node->card().value)->playable;
    });
    return cards;
}

Vec2 TablePlayer::exposedPoint(const CardNode& card) const {
    const std::vector<CardNode*> cards = hand();
    // The card must come from `hand()`. Only the cards after it in the fan can cover it.
    const auto above = std::ranges::find(cards, &card) + 1;
    const Rect screen{{}, visibleSize()};
    // Down the card's left edge, where its rank shows.
    for (int fromTop = 30; static_cast<float>(fromTop) < kTableCardSize.height; fromTop += 10) {
        // The offsets are in table units and are divided by the scale to reach the node's own: at
        // a scale of 0.5, 18 becomes 36.
        const Vec2 point =
            card.toScreen().apply(Vec2{18, kTableCardSize.height - static_cast<float>(fromTop)} / card.cardScale());
        const auto covers = [&](const CardNode* other) { return other->contains(point); };
        if (screen.contains(point) && std::none_of(above, cards.end(), covers)) return point;
    }
    throw std::runtime_error("nothing shows of " + card.card().shorthand());
}

void TablePlayer::play(const CardNode& card) {
    const bool twice = settings().settingCardThrowMode() == Settings::enumSettingCardThrowMode::doubleTap;
    const Gesture gesture = style_.gesture.value_or(twice ? Gesture::doubleTap : Gesture::tap);
    // Waits before the first touch too, as another card may have been touched just before.
    game_.wait(kBetweenTouches);
    if (gesture == Gesture::drag) {
        const Size screen = visibleSize();
        game_.drag(exposedPoint(card), {screen.width / 2, screen.height * 0.75});
        return;
    }
    game_.tap(exposedPoint(card));
    if (gesture == Gesture::tap) return;
    game_.wait(kBetweenTouches);
    // The point is worked out again, because the first touch may have moved the card.
    game_.tap(exposedPoint(card));
}

int TablePlayer::chooseBid() const {
    int spadesHeld = 0;
    int highCards = 0;
    for (const CardNode* node : hand()) {
        spadesHeld += node->card().isSpade() ? 1 : 0;
        highCards += node->card().getValue() >= kKing ? 1 : 0;
    }
    // Five spades with two cards of king or higher give 2 + (5 - 3) = 4. A high spade can count in
    // both parts, and the estimate is never below 1.
    const int estimate = std::max(1, highCards + std::max(0, spadesHeld - 3));
    // Blind nil has no key in the bid panel, so once the offer has passed, that style bids its
    // estimate.
    const int wish = style_.bid == kBlindNil ? estimate : style_.bid.value_or(estimate);

    std::vector<int> open;
    // Runs downwards so that a tie goes to the higher bid: with a wish of 4 and only 5 and 3 open,
    // `min` returns the first, 5.
    for (int bid = kTricksPerHand; bid >= kNil; --bid) {
        const Widget* key = game_.find<Widget>(bidButton(bid));
        if (key->isShown() && key->isEnabled()) open.push_back(bid);
    }
    // A nil is a risk that only the style may ask for.
    if (wish != kNil && open.size() > 1) std::erase(open, kNil);
    return std::ranges::min(open, {}, [wish](int bid) { return std::abs(bid - wish); });
}

const CardNode& TablePlayer::chooseCard() const {
    std::vector<CardNode*> cards = playable();
    std::ranges::sort(cards, {}, worth);
    const Game& match = *table()->match();
    const bool wantsTricks = match.tricksTaken[kHumanSeat] < contractOf(match.players[kHumanSeat]->playerBid);
    if (match.currentTrick.empty()) {
        // When leading for tricks, the first of equal values wins, so a side ace goes before the
        // ace of spades. Otherwise the lowest card is led.
        return *(wantsTricks ? std::ranges::max(cards, {}, [](const CardNode* node) { return node->card().value; })
                             : cards.front());
    }

    const Card& best = *match.currentTrick.at(winningPosition(match.currentTrick));
    // Moves the cards that beat the trick to the back and returns that part. Both parts stay
    // sorted by `worth`.
    const auto winners =
        std::ranges::stable_partition(cards, [&](const CardNode* node) { return !node->card().beats(best); });
    const bool partnerLeads = !match.solo && best.ownerSeat == partnerOf(kHumanSeat);
    if (wantsTricks && !partnerLeads && !winners.empty()) {
        // The cheapest winner is enough in last place or when it wins from another suit. Otherwise
        // later seats may still beat it, so the highest goes: over H10 with HJ and HA in hand, HJ
        // if last, HA if not.
        const bool lastToPlay = match.currentTrick.size() == kSeats - 1;
        return *(lastToPlay || winners.front()->card().suit != best.suit ? winners.front() : winners.back());
    }
    // With the bid made, the highest card that still loses is the one to be rid of.
    return *(wantsTricks || winners.begin() == cards.begin() ? cards.front() : *(winners.begin() - 1));
}

void release(Harness& game, std::string_view button) {
    const engine::Vec2 point = Harness::screenBounds(*game.find(button)).middle();
    engine::stage().input().touchBegan(point);
    game.step();
    engine::stage().input().touchEnded(point);
}

std::vector<std::string> humanHand(const Game& match) {
    std::vector<std::string> cards;
    for (const Card* card : match.players.at(kHumanSeat)->hand) cards.push_back(card->shorthand());
    return cards;
}

}  // namespace spades::test

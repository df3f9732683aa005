/*
 * Moves the cards of a trick: in from a seat, to rest in the middle, and out to the taker. Both
 * throws go through playTheCard(), which lists the card in `cards_` as not landed and calls back
 * after its flight; layDown() lists a card as landed at once. collect() empties the list before
 * its animation starts, so the leaving cards are no longer part of the area. A change of layout
 * moves landed cards, while a flying card is checked when it lands.
 */
#include "scenes/table/trick_area.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/text/label.h"
#include "services/core/operations.h"
#include "services/sound_manager.h"

namespace spades {

using namespace engine;
using namespace engine::act;

namespace {

constexpr const char* kCardName = "trickCard";
constexpr const char* kPointsName = "lblPoints";
constexpr float kLastTurnTime = 0.1f;
/// How far from its spot a card may lie and be left there.
constexpr float kTolerance = 20;

/// The side seats' cards lie crosswise.
float angleOf(int seat) {
    return seat == kLeftSeat || seat == kRightSeat ? 90 : 0;
}

// The draw is a whole number, so tilts and offsets vary in steps of one.
float plusOrMinus(int spread) {
    return static_cast<float>(Operations::getRandomNumber(-spread, spread));
}

}  // namespace

void TrickArea::throwBotCard(const Card& card, int seat, std::function<void()> landed) {
    // The card has already left the hand, hence the extra 1: in a hand of 13, 12 cards left means
    // none played before. At speed 4 with 5 played, the range shrinks from 0.6-1.4 to 0.4-1.0
    // seconds, and a chance of 0.5 gives 0.7.
    const int playedBefore = kTricksPerHand - 1 - static_cast<int>(table_.player(seat).hand.size());
    const float thought = table_.speed.thinkingTime(playedBefore, randomFraction());
    playTheCard(addCard(card, seat), seat, thought, std::move(landed));

    const auto sound = [] { SoundManager::playSound(SoundNames::card_move_bot_0); };
    if (thought > 0) {
        table_.scene.after(thought, "playSoundMoveCard", sound);
    } else {
        sound();
    }
}

void TrickArea::throwHumanCard(CardNode& node, std::function<void()> landed) {
    // From now on the node goes by the name that the other cards of the trick have.
    node.setName(kCardName);
    playTheCard(node, kHumanSeat, 0, std::move(landed));
    SoundManager::playSound(SoundNames::card_move_0);
}

void TrickArea::layDown(const Card& card, int seat) {
    CardNode& node = addCard(card, seat);
    node.place({.at = spotOf(node, seat),
                .scale = kThrownCardScale * node.cardScale(),
                .rotation = angleOf(seat) + plusOrMinus(10)});
    // Listed as landed, with no callback and no change to `playedCount`, because nothing flies.
    cards_.push_back({&node, seat, true});
}

CardNode& TrickArea::addCard(const Card& card, int seat) {
    return *table_.scene.add(createCardInterface(card, true),
                             {.name = kCardName, .at = table_.geometry.behind(seat), .scale = 0.1f, .z = topZ()});
}

void TrickArea::playTheCard(CardNode& node, int seat, float wait, std::function<void()> landed) {
    // The final turn is part of the throw time: 0.4 seconds make 0.3 of flight and 0.1 of turning.
    // A throw time must therefore stay above 0.1.
    const float flight = table_.speed.throwTime - kLastTurnTime;
    // Drawn once, because the flight aims near this angle and the last turn ends exactly on it.
    // For a side seat it may be 96: an upright card turns by, say, 93 in flight and then settles
    // at 96.
    const float rest = angleOf(seat) + plusOrMinus(10);
    cards_.push_back({&node, seat, false});
    ++table_.game().playedCount;

    // `thrownIn` is a copy of the geometry at the throw. If the layout has changed during the
    // flight, the card has come down at an old spot and must be moved. It has to be marked as
    // landed before that, or it would be skipped; `landed` runs last and finds the trick in order.
    auto land = [this, &node, thrownIn = table_.geometry, landed = std::move(landed)] {
        for (Thrown& card : cards_) card.landed = true;
        node.setZ(topZ());
        if (thrownIn != table_.geometry) PlaceCardsWhenNewOrientation();
        landed();
    };
    node.run(sequence(delay(wait),
                      spawn(easeOut(moveTo(flight, spotOf(node, seat)), 4),
                            easeIn(act::scaleTo(flight, kThrownCardScale * node.cardScale()), 0.75f),
                            easeOut(rotateBy(flight, rest + plusOrMinus(4)), 4)),
                      rotateTo(kLastTurnTime, rest), call(std::move(land))));
}

void TrickArea::collect(int taker, int points, Vec2 scoreAt, std::function<void()> gone) {
    const std::vector<Thrown> trick = std::exchange(cards_, {});
    const float pause = table_.speed.collectPause;
    const float flight = table_.speed.collectTime;
    const auto winning = std::ranges::find(trick, taker, &Thrown::seat);
    // The cards gather where the taker's own card lies. Without such a card they gather at the
    // origin.
    const Vec2 pile = winning == trick.end() ? Vec2{} : winning->node->position();

    // Plays 0.1 seconds before the cards have gathered: with a pause of 0.6 and a flight of 0.4,
    // at 0.7 of the 0.8 seconds.
    table_.scene.after(pause + flight / 2 - 0.1f, "playRoundEndedSound",
                       [] { SoundManager::playSound(SoundNames::card_draw_0); });
    for (const Thrown& card : trick) {
        const float angle = angleOf(taker) + plusOrMinus(4);
        const Vec2 onPile{pile.x + plusOrMinus(4), pile.y + plusOrMinus(4)};
        card.node->run(sequence(
            delay(pause), spawn(quinticOut(rotateTo(flight / 2, angle)), quinticOut(moveTo(flight / 2, onPile))),
            spawn(quinticIn(moveTo(flight, table_.geometry.behind(taker))), quinticIn(act::scaleTo(flight, 0.2f)))));
    }
    if (points != 0) showPoints(points, scoreAt - Vec2{0, 5}, pause + flight);

    // Matches the cards' own sequence: the pause, half a flight to gather and a whole one to
    // leave, so 0.6 + 0.2 + 0.4 = 1.2 seconds. The points arrive at 1.0, before their label is
    // removed. The scene runs this, so `gone` is called once per trick and not per card.
    table_.scene.run(sequence(delay(pause + 1.5f * flight), call([this, trick, gone = std::move(gone)] {
                                  table_.scene.removeChild(kPointsName);
                                  for (const Thrown& card : trick) card.node->remove();
                                  gone();
                              })));
}

void TrickArea::showPoints(int points, Vec2 target, float seconds) {
    // The format always writes the sign: 3 becomes "+3".
    Label* text = table_.scene.add(label(fmt::format("{:+}", points), {"fonts/BRLNSDB.woff", 70}),
                                   {.name = kPointsName, .anchor = anchor::kBottom, .z = kUnderLayersZ});
    text->setGlow(kBlack);
    text->setShadow(kBlack, {2, -2});
    text->setOutline(kBlack, 2);
    // The anchor is at the bottom, so half the height is taken off to centre the text.
    text->setPosition(table_.geometry.middle() - Vec2{0, text->size().height / 2});
    text->run(sequence(spawn(quinticIn(moveTo(seconds, target)), sequence(quinticIn(act::scaleTo(seconds / 2, 1.5f)),
                                                                          quinticIn(act::scaleTo(seconds / 2, 0.4f)))),
                       hide()));
}

void TrickArea::layOut() {
    table_.scene.removeChild(kPointsName);
    table_.scene.after(table_.speed.trickDelay, "PlaceCardsWhenNewOrientation",
                       [this] { PlaceCardsWhenNewOrientation(); });
}

void TrickArea::PlaceCardsWhenNewOrientation() {
    for (const auto& [node, seat, landed] : cards_) {
        if (!landed) continue;
        const Vec2 spot = spotOf(*node, seat);
        const Vec2 off = spot - node->position();
        // spotOf() draws a new random place at each call, so without the tolerance lying cards
        // would shift every time. Each axis is tested alone: 15 off on both stays, 25 off on one
        // moves.
        if (std::abs(off.x) > kTolerance || std::abs(off.y) > kTolerance) node->setPosition(spot);
    }
}

Vec2 TrickArea::spotOf(const CardNode& node, int seat) const {
    return table_.geometry.findCardThrowPosition(seat, node.size().height * node.cardScale(), randomFraction());
}

}  // namespace spades

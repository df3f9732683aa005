/*
 * Keeps the human's hand on the table as slots, each joining a card of the game to its node, its
 * place in the deal and the spot where it belongs. printDeck builds the slots, deal also flies the
 * cards in, release lets a card go, and arrangePositionsAfterPlay closes the gap. Places are never
 * renumbered and slots stay in ascending order of place, so the spots from the fan layout match
 * them by index. Flights share one tag, by which a newer move replaces an older one.
 */
#include "scenes/table/hand_fan.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "services/sound_manager.h"

namespace spades {

using namespace engine;
using namespace engine::act;

namespace {

/// On whatever action is taking a card to its spot.
constexpr int kToSpotTag = 1;
constexpr Color kUnplayableTint{169, 169, 169};

constexpr float kDealInterval = 0.03f;
constexpr float kDealFlight = 0.3f;
constexpr float kCloseTime = 0.15f;
constexpr float kCloseTimeWhileBidding = 0.2f;

}  // namespace

void HandFan::printDeck(bool faceUp) {
    for (const Slot& slot : slots_) slot.node->remove();
    slots_.clear();
    dealt_.clear();
    for (Card* card : table_.player(kHumanSeat).hand) {
        CardNode* node = table_.scene.add(createCardInterface(*card, faceUp), {.name = "handCard"});
        card->playable = false;
        // A copy, so that spotAfterPlay can still find the place of a card that has left the hand.
        dealt_.push_back(*card);
        fanCard_ = {node->size(), node->cardScale()};
        slots_.push_back({node, card, static_cast<int>(slots_.size()), node->onTouch(addEvents_(*node)), {}});
    }
    // Needs a second pass, because the fan depends on the card size that the first one reads from
    // the nodes.
    const std::vector<FanSpot> spots = dealtFan(table_.geometry, fanCard_);
    for (Slot& slot : slots_) {
        slot.spot = spots.at(slot.place);
        slot.card->rotation = slot.spot.rotation;
        settle(slot);
    }
}

void HandFan::deal(bool faceUp, std::function<void()> landed) {
    printDeck(faceUp);
    float lastStart = 0;
    for (const Slot& slot : slots_) {
        // The thirteenth card starts at 0.36 seconds and lands at 0.66, which is when landed runs.
        lastStart = static_cast<float>(slot.place) * kDealInterval;
        slot.node->setPosition({table_.geometry.screen.width / 2, -200});
        slot.node->run(sequence(delay(lastStart), moveTo(kDealFlight, slot.spot.position)), kToSpotTag);
    }
    // Apart from the flights, which a new layout cuts short.
    if (landed) table_.scene.run(sequence(delay(lastStart + kDealFlight), call(std::move(landed))));
    // As the first card sets off: a deal begun in the background is heard when the player is back to see it.
    table_.scene.run(call([] { SoundManager::playSound(SoundNames::card_distribute); }));
}

void HandFan::arrangePositionsAfterPlay(bool instant, const Card* keep) {
    const std::vector<FanSpot> spots = closedFan(table_.geometry, fanCard_, heldPlaces());
    const float seconds = table_.bidPanelIsOpen() ? kCloseTimeWhileBidding : kCloseTime;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.spot = spots[i];
        slot.card->rotation = slot.spot.rotation;
        slot.node->setZ(slot.spot.z);
        // The kept card gets its new spot and drawing order but is not moved, even when instant is
        // set.
        if (keep && slot.card->equals(*keep)) continue;
        if (instant) {
            settle(slot);
            continue;
        }
        slot.node->stopAction(kToSpotTag);
        // Waits as long as it moves: 0.3 seconds in all, or 0.4 with the bid panel open.
        slot.node->run(
            sequence(delay(seconds), spawn(moveTo(seconds, slot.spot.position), rotateTo(seconds, slot.spot.rotation))),
            kToSpotTag);
    }
}

std::optional<FanSpot> HandFan::spotAfterPlay(const Card& query) const {
    const auto dealt = std::ranges::find_if(dealt_, [&](const Card& card) { return card.equals(query); });
    if (dealt == dealt_.end()) return std::nullopt;
    const int place = static_cast<int>(dealt - dealt_.begin());
    std::vector<int> places = heldPlaces();
    const auto index = std::ranges::lower_bound(places, place) - places.begin();
    // A card that is gone is put back in order: for place 3 among 0, 2 and 5 the index is 2, and
    // the fan is computed for four cards. A held card is already counted.
    if (!nodeOf(query)) places.insert(places.begin() + index, place);
    return closedFan(table_.geometry, fanCard_, places).at(index);
}

void HandFan::MakeCardsMoveAvailable(bool lock) {
    for (const Slot& slot : slots_) {
        slot.card->playable = !lock && table_.game().isLegal(*slot.card, kHumanSeat);
        // Locked cards stay white though none is playable; the tint marks only illegal cards while
        // the hand is unlocked.
        slot.node->setColor(lock || slot.card->playable ? kWhite : kUnplayableTint);
    }
}

bool HandFan::isPlayable(const CardNode& node) const {
    const Slot* slot = slotOf(node);
    return slot && slot->card->playable;
}

// Restores position and rotation as well as the drawing order, at once; a released node is left
// alone.
void HandFan::undoLocalZorder(CardNode& node) {
    if (const Slot* slot = slotOf(node)) settle(*slot);
}

void HandFan::release(CardNode& node) {
    const Slot* slot = slotOf(node);
    if (!slot) return;
    node.removeListener(slot->listener);
    node.stopAllActions();
    node.setColor(kWhite);
    slot->card->playable = false;
    // Comes last, because slot points into slots_ and must not be used after the erase.
    std::erase_if(slots_, [&](const Slot& held) { return held.node == &node; });
}

std::vector<CardNode*> HandFan::nodes() const {
    std::vector<CardNode*> nodes;
    nodes.reserve(slots_.size());
    for (const Slot& slot : slots_) nodes.push_back(slot.node);
    return nodes;
}

CardNode* HandFan::nodeOf(const Card& card) const {
    const auto found = std::ranges::find_if(slots_, [&](const Slot& slot) { return slot.node->card().equals(card); });
    return found == slots_.end() ? nullptr : found->node;
}

const HandFan::Slot* HandFan::slotOf(const CardNode& node) const {
    const auto found = std::ranges::find(slots_, &node, &Slot::node);
    return found == slots_.end() ? nullptr : &*found;
}

std::vector<int> HandFan::heldPlaces() const {
    std::vector<int> places;
    places.reserve(slots_.size());
    for (const Slot& slot : slots_) places.push_back(slot.place);
    return places;
}

void HandFan::settle(const Slot& slot) {
    // Without this a flight still under way would pull the node off its spot again.
    slot.node->stopAction(kToSpotTag);
    slot.node->place({.at = slot.spot.position, .rotation = slot.spot.rotation, .z = slot.spot.z});
}

}  // namespace spades

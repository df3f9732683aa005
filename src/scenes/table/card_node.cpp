/*
 * Builds a card from its blank upwards: an optional glow, the blank, and then the print from the
 * drawing functions. The size is settled first, since the scale and the print are both derived
 * from it.
 */
#include "scenes/table/card_node.h"

#include "engine/scene/sprite.h"
#include "scenes/table/card_faces.h"
#include "scenes/table/table_geometry.h"
#include "services/core/settings.h"

namespace spades {

using namespace engine;

namespace {

constexpr int kMiddleAgeFace = 0;

PictureName blankOf(int face, bool faceUp) {
    if (face == kMiddleAgeFace) return faceUp ? frame("front_card_default.png") : file("card_back.png");
    return file(faceUp ? "Front_card_default_1234.png" : "card_back_1234.png");
}

}  // namespace

CardNode::CardNode(const Card* card, bool faceUp, int face, bool glowing)
    : card_(card ? *card : Card{}), faceUp_(faceUp) {
    auto blank = sprite(blankOf(face, faceUp));
    // Face 0 keeps its picture's own size and is scaled down or up as a whole: a blank twice as
    // wide as the table's card gets a scale of 0.5. It must be read before `blank` is moved away
    // below.
    const Size size = face == kMiddleAgeFace && blank ? blank->size() : kTableCardSize;
    place({.anchor = anchor::kMiddle, .size = size});
    setScale(cardScale());
    setCascades(true);

    // Added before the blank, so that just its rim shows, 12.5 on each side.
    if (glowing) {
        add(sprite(file("oto_hint_glow.png")), {.at = size.middle(), .scaledTo = {size.width + 25, size.height + 25}});
    }
    add(std::move(blank), {.at = size.middle(), .scaledTo = size});
    // A card lying face down gets no print, though `card()` still tells which it is.
    if (!faceUp || !card) return;

    // Jokers are tested first, because they look the same in every face; this relies on their
    // ranks being the highest.
    if (card_.getValueOnScreen() >= kSmallJoker) {
        drawJoker(*this);
    } else if (face == kMiddleAgeFace) {
        drawMiddleAgeFace(*this);
    } else {
        drawDefaultFace(*this, face);
    }
}

float CardNode::cardScale() const {
    return kTableCardSize.width / size().width;
}

std::unique_ptr<CardNode> createCardInterface(const Card& card, bool faceUp) {
    const int face = settings().face.get();
    if (face == kMiddleAgeFace) return createCardInterfaceMiddleAge(card, faceUp);
    return std::make_unique<CardNode>(&card, faceUp, face);
}

std::unique_ptr<CardNode> createCardInterfaceMiddleAge(const Card& card, bool faceUp) {
    return std::make_unique<CardNode>(&card, faceUp, kMiddleAgeFace);
}

}  // namespace spades

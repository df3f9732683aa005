/*
 * Prints ranks, pips and figures on a card node by adding child sprites and labels. Each of the
 * three entry points reads the card from the node, and `addBothWays` supplies the half-turn copies
 * of corner pictures. The joker and middle-age drawings measure from the node's own size, which
 * may differ from the table's card size, and so divide fixed lengths by `cardScale`. The default
 * faces work directly in `kTableCardSize` units and expect a node of that size.
 */
#include "scenes/table/card_faces.h"

#include <fmt/core.h>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "scenes/table/table_geometry.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

constexpr float W = kTableCardSize.width;
constexpr float H = kTableCardSize.height;
// 0.65 of the card's height, with the width following from the picture's proportions of 303 to
// 486.
constexpr Size kFigureSize{0.65f * H * 303 / 486, 0.65f * H};
/// Of the card's width: a joker's picture and a middle-age figure.
constexpr float kWideFigure = 0.72f * 1.579f / 1.5f;
constexpr float kUpsideDown = 180;

/// The face with tall, narrow ranks.
constexpr int kPosterFace = 2;

// Relies on jack, queen and king being consecutive; the picture letters are looked up by `rank -
// kJack` on the same ground.
bool isCourt(CardValueOnScreen rank) {
    return rank >= kJack && rank <= kKing;
}

Color inkOf(const Card& card) {
    const bool red = card.getSuitOnScreen() == kDiamonds || card.getSuitOnScreen() == kHearts;
    return red ? Color{174, 3, 0} : Color{4, 3, 3};
}

/// Adds a picture, and the same again as the player opposite would see it.
void addBothWays(Node& card, const PictureName& picture, Placement placement) {
    // `placement.at` must be set, since it is read for the second copy.
    card.add(sprite(picture), placement);
    // Mirrors the point through the card's middle: on a card of 100 by 150, (10, 140) becomes (90,
    // 10). The anchor stays the same, because the half turn swings the picture round it, so a top
    // left anchor ends up at the bottom right of the copy.
    placement.at = card.size().middle() * 2 - *placement.at;
    placement.rotation = kUpsideDown;
    card.add(sprite(picture), placement);
}

/// The middles of the pips of a two to a ten, or an ace.
std::vector<Vec2> pipsOf(CardValueOnScreen rank, Size pip) {
    // L, C and R are the columns, and B, M and T the rows. The outer ones keep the pip's edge 35
    // from the sides and 25 from the top and bottom.
    const float L = pip.width / 2 + 35;
    const float C = W / 2;
    const float R = W - L;
    const float B = pip.height / 2 + 25;
    const float M = H / 2;
    const float T = H - B;
    // The two inner rows of a nine and a ten, and the distance of a ten's middle pips from the outer rows.
    const float high = H - T / 2;
    // `low` and `high` add up to H, so the inner rows mirror each other about the middle.
    const float low = T / 2;
    // Half the distance between an outer row and the inner row next to it, which puts each of a
    // ten's middle pips halfway between two rows.
    const float D = (low - B) / 2;
    // clang-format off
    switch (rank) {
        case kTwo:   return {{C, T}, {C, B}};
        case kThree: return {{C, T}, {C, M}, {C, B}};
        case kFour:  return {{L, T}, {R, T}, {L, B}, {R, B}};
        case kFive:  return {{L, T}, {R, T}, {L, B}, {R, B}, {C, M}};
        case kSix:   return {{L, T}, {R, T}, {L, M}, {R, M}, {L, B}, {R, B}};
        // The seventh pip has no counterpart below, so a seven looks different when turned round;
        // the eight adds the missing one.
        case kSeven: return {{L, T}, {R, T}, {L, M}, {R, M}, {L, B}, {R, B}, {C, (T + M) / 2}};
        case kEight: return {{L, T}, {R, T}, {L, M}, {R, M}, {L, B}, {R, B}, {C, (T + M) / 2}, {C, (M + B) / 2}};
        case kNine:  return {{L, T}, {L, high}, {R, high}, {R, T}, {C, M}, {L, B}, {R, B}, {L, low}, {R, low}};
        case kTen:   return {{L, T}, {L, high}, {R, high}, {R, T}, {L, B}, {R, B}, {L, low}, {R, low}, {C, T - D}, {C, B + D}};
        // The ace's single pip. Court cards do not get here, as the caller asks for pips only when
        // `isCourt` is false.
        default:     return {{C, M}};
    }
    // clang-format on
}

/// Returns the height of a rank.
float addRanks(CardNode& node, int face) {
    const bool ten = node.card().getValueOnScreen() == kTen;
    const bool poster = face == kPosterFace;
    // The card font draws "=" as a ten that is no wider than the other ranks.
    const std::string text = ten && !poster ? "=" : node.card().getValueString();
    const TextStyle style{poster ? "fonts/BebasNeue.woff" : "fonts/CARD.woff", poster ? 40.0f : 36.0f,
                          inkOf(node.card())};
    // The poster font writes a ten with its full text, which is wider, so it starts nearer the
    // edge and gets a wider line below.
    const int posterInset = ten ? 5 : 15;
    Label* upper =
        node.add(label(text, style), {.anchor = anchor::kTopLeft, .at = {poster ? posterInset : 10, H - 10}});
    upper->setLineWidth(poster && ten ? 34 : 20);
    // Turned by 180 degrees about its top left corner, the text runs left and up from this point
    // and stays on the card.
    node.add(label(text, style), {.anchor = anchor::kTopLeft, .at = {W - 10, 10}, .rotation = kUpsideDown});
    // The caller hangs the corner pip directly under the rank by this height.
    return upper->size().height;
}

}  // namespace

void drawJoker(CardNode& node) {
    const bool big = node.card().getValueOnScreen() == kBigJoker;
    const std::string stem = big ? "big" : "little";
    const Size size = node.size();
    // The width sets the size, and the height keeps the picture's proportions of 348 to 268.
    const float width = size.width * kWideFigure * 0.75f;
    node.add(sprite(file(stem + "_joker.png")), {.at = size.middle(), .scaledTo = {width, width * 348 / 268}});

    // Divided by the node's scale, the strip comes out 13.5 wide on the table, however large the
    // blank's picture is.
    const float strip = 0.9f / node.cardScale() * 15;
    addBothWays(node, file(stem + "_yazi.png"),
                {.anchor = anchor::kTopLeft,
                 .at = {strip + 2, size.height - strip - 2},
                 .scaledTo = {strip, strip * (big ? 11.166667f : 13.533334f)}});
}

void drawMiddleAgeFace(CardNode& node) {
    const Card& card = node.card();
    const CardValueOnScreen rank = card.getValueOnScreen();
    // The letters stand in the order of the suit values, like the names in `drawDefaultFace`;
    // reordering the suits would pick the wrong pictures. `at` throws on a value beyond the four.
    const char suit = std::string_view("dchs").at(card.getSuitOnScreen());
    const auto [w, h] = node.size();
    // One unit of type or picture, corrected for the node's scale so that it looks equally large
    // on any blank.
    const float unit = 0.9f / node.cardScale();

    if (isCourt(rank)) {
        // The queen is `kJack + 1` and gives "d", so the queen of hearts is drawn from
        // `card_deck_d_h_1.png`.
        const char figure = std::string_view("vdk").at(rank - kJack);
        node.add(sprite(frame(fmt::format("card_deck_{}_{}_1.png", figure, suit))),
                 {.at = {w / 2, h / 2}, .scaledTo = {w * kWideFigure, h * 0.72}});
    } else {
        node.add(sprite(frame(fmt::format("card_deck_{}_1.png", suit))),
                 {.at = {w / 2, h / 2}, .scaledTo = {w * 0.48 * 1.15, h * 0.48}});
    }

    const TextStyle style = regular((rank == kQueen || rank == kKing ? 44.0f : 46.0f) * unit, inkOf(card));
    node.add(label(card.getValueString(), style), {.at = {0.2 * w, 0.86 * h}});
    // The same spot seen from the other side: 0.2 and 0.86 become 0.8 and 0.14.
    node.add(label(card.getValueString(), style), {.at = {0.8 * w, 0.14 * h}, .rotation = kUpsideDown});
    addBothWays(node, frame(fmt::format("card_deck_{}_sm_1.png", suit)),
                {.at = {0.2 * w, 0.73 * h}, .scaledTo = Size{30.73, 35} * unit});
}

void drawDefaultFace(CardNode& node, int face) {
    const CardValueOnScreen rank = node.card().getValueOnScreen();
    const Suit suit = node.card().getSuitOnScreen();
    const std::string stem = std::array{"diamond", "club", "heart", "spades"}.at(suit);
    const PictureName pipPicture = frame(stem + ".png");
    // A heart fills its box more than the other suits do.
    const Size unitPip = Size{0.878, 1} * (suit == kHearts ? 14.0f / 15 : 1);
    const Size cornerPip = unitPip * 30;

    if (isCourt(rank)) {
        const Placement middle{.at = kTableCardSize.middle(), .scaledTo = kFigureSize};
        node.add(sprite(frame(fmt::format("{}_{}.png", stem, std::string_view("jqk").at(rank - kJack)))), middle);
        // Added after the figure and with the same placement, so that the lines lie over it.
        node.add(sprite(frame("card_line.png")), middle);
    }
    const float rankHeight = addRanks(node, face);
    addBothWays(node, pipPicture, {.anchor = anchor::kTopLeft, .at = {10, H - 10 - rankHeight}, .scaledTo = cornerPip});

    if (!isCourt(rank)) {
        // Four pips of this height and the two margins of 25 fill the card's height exactly.
        // Hearts come out slightly smaller.
        const Size pip = unitPip * ((H - 50) / 4);
        for (const Vec2 at : pipsOf(rank, pip)) {
            // Pips below the middle stand on their heads. The comparison is strict, so one exactly
            // in the middle stays upright.
            node.add(sprite(pipPicture), {.at = at, .scaledTo = pip, .rotation = at.y < H / 2 ? kUpsideDown : 0});
        }
    } else if (face == 1 || face == 4) {
        const Size pip = cornerPip * 1.3f;
        // Puts the pip's left edge on the figure's left edge, and its top 5 below the figure's
        // top. `addBothWays` sets the other in the opposite corner.
        const Vec2 corner{(W - kFigureSize.width + pip.width) / 2, (H + kFigureSize.height - pip.height) / 2 - 5};
        addBothWays(node, pipPicture, {.at = corner, .scaledTo = pip});
    }
}

}  // namespace spades

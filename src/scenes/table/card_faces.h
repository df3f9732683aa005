#pragma once

#include "scenes/table/card_node.h"

// What is printed on a blank card. Each draws the card that the node holds, by the suit and rank on its face.

namespace spades {

/// The same in every face.
void drawJoker(CardNode& node);
/// Face 0: one large suit or figure, and no pips.
void drawMiddleAgeFace(CardNode& node);
/// Faces 1 to 4, which differ mostly in the pictures of their sheets.
void drawDefaultFace(CardNode& node, int face);

}  // namespace spades

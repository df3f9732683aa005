/*
 * Checks what is drawn on a card by building it and sorting the blank's direct children into text
 * labels and pictures. One sweep counts both for every suit and rank in each face, with jokers, a
 * promoted deuce and a card lying face down besides. The other cases measure sizes, colours and
 * positions for particular faces. The face is not passed to the card: a Seated game with the
 * stored setting must be created first and stay alive while the cards are built.
 */
#include "scenes/table/table_fixture.h"

namespace spades::test {
namespace {

using testing::ElementsAre;

struct Print {
    std::vector<std::string> texts;
    // Counts the pictures beyond the one that every card has, so a card lying face down gives 0.
    int pictures = 0;
};

/// What is printed on the blank.
Print printOf(const Card& card, bool faceUp = true) {
    const auto node = createCardInterface(card, faceUp);
    EXPECT_FLOAT_EQ(node->scaledSize().width, kTableCardSize.width);
    // Starts one below zero to leave out that basic picture; a single picture child brings the
    // count to 0.
    Print print{.pictures = -1};
    for (const engine::Node* part : node->children()) {
        // The cast tells labels from everything else, so any child that is not a label counts as a
        // picture.
        if (const auto* text = dynamic_cast<const engine::Label*>(part)) {
            print.texts.push_back(text->text());
        } else {
            ++print.pictures;
        }
    }
    return print;
}

TEST(CardNode, PrintsEveryCardInEveryFace) {
    for (int face = 0; face < kCardFaceCount; ++face) {
        SCOPED_TRACE(face);
        const Seated game({{"face", face}});
        constexpr int kCorners = 2;
        // One entry for each face, and at() throws if a face is added without extending the list.
        const int courtPictures = std::array{1, 4, 2, 2, 4}.at(face);
        for (const Suit suit : kAllSuits) {
            for (CardValue rank = kTwo; rank <= kAce; ++rank) {
                const bool court = rank >= kJack && rank <= kKing;
                // Ranks start from zero at the two, so rank + 2 is the number of pips: the ten has
                // the value 8 and shows 10. Face 0 and the aces show a single large one.
                const int pips = face == 0 || rank == kAce ? 1 : rank + 2;
                // With its corners, a ten in face 1 comes to 2 + 10 = 12 pictures and a king there
                // to 2 + 4 = 6.
                EXPECT_EQ(printOf({suit, rank}).pictures, kCorners + (court ? courtPictures : pips));
            }
        }

        const char* ten = face == 0 || face == 2 ? "10" : "=";
        EXPECT_THAT(printOf({kHearts, kTen}).texts, ElementsAre(ten, ten));
        // The first pair is what the card plays as and the second what it really is. The print
        // follows the second, so a deuce ranked 13 among the spades still reads 2.
        EXPECT_THAT(printOf({kSpades, 13, kDiamonds, kTwo}).texts, ElementsAre("2", "2")) << "a promoted deuce";
        EXPECT_THAT(printOf({kSpades, 14, kSpades, kBigJoker}).texts, ElementsAre());
        EXPECT_EQ(printOf({kSpades, 13, kSpades, kSmallJoker}).pictures, 3);
        EXPECT_EQ(printOf({kHearts, kTen}, false).pictures, 0);
    }
}

/// The middles of the pictures on the blank that are drawn at that size.
std::vector<engine::Vec2> spotsOfSize(const engine::Node& card, engine::Size size) {
    std::vector<engine::Vec2> spots;
    for (const engine::Node* part : card.children()) {
        const engine::Size drawn = part->scaledSize();
        // Pictures are recognised by their drawn size, so large pips, corner pips and court
        // figures must differ by more than the tolerance.
        if (std::abs(drawn.width - size.width) < 0.01f && std::abs(drawn.height - size.height) < 0.01f) {
            spots.push_back(part->position());
        }
    }
    return spots;
}

// The empty description lets the library build the failure text from the matcher's name and its
// arguments.
MATCHER_P2(IsNear, x, y, "") {
    return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

// On the 176 by 264 blank the pips are 46.973 by 53.5 (hearts 14/15 of that), 35 from the sides and 25 from the ends.
TEST(CardNode, LaysThePipsAndRanksOutOnTheBlank) {
    using testing::UnorderedElementsAre;
    const Seated game({{"face", 1}});
    const auto ten = createCardInterface({kSpades, kTen}, true);
    // The left column's middle is 35 + 46.973 / 2 = 58.4865 and the right one mirrors it at 176 -
    // 58.4865. The top row is at 264 - 25 - 26.75 = 212.25. Each single pip in the middle lies
    // halfway between two rows: (212.25 + 157.875) / 2 = 185.0625.
    EXPECT_THAT(spotsOfSize(*ten, {46.973f, 53.5f}),
                UnorderedElementsAre(IsNear(58.4865f, 212.25f), IsNear(58.4865f, 157.875f), IsNear(117.5135f, 157.875f),
                                     IsNear(117.5135f, 212.25f), IsNear(58.4865f, 51.75f), IsNear(117.5135f, 51.75f),
                                     IsNear(58.4865f, 106.125f), IsNear(117.5135f, 106.125f), IsNear(88, 185.0625f),
                                     IsNear(88, 78.9375f)));
    const auto four = createCardInterface({kHearts, kFour}, true);
    EXPECT_EQ(spotsOfSize(*four, {43.8413f, 49.9333f}).size(), 4);
    EXPECT_EQ(spotsOfSize(*four, {24.5840f, 28}).size(), 2) << "the corner pips";

    // The upper rank is expected as the second child. Should that order change, the cast gives
    // null and the next line stops the test.
    const auto* rank = dynamic_cast<const engine::Label*>(ten->children().at(1));
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->text(), "=");
    EXPECT_FLOAT_EQ(rank->fontSize(), 36);
    EXPECT_EQ(rank->color(), (engine::Color{4, 3, 3}));
    EXPECT_THAT(rank->position(), IsNear(10, 254));
    const auto* red = dynamic_cast<const engine::Label*>(four->children().at(1));
    ASSERT_TRUE(red);
    EXPECT_EQ(red->color(), (engine::Color{174, 3, 0}));
    // The court figure fills 0.65 of the height, in the picture's proportions.
    const auto king = createCardInterface({kClubs, kKing}, true);
    // The height is 0.65 * 264 = 171.6. Both pictures share this size, so two matches are
    // expected.
    EXPECT_EQ(spotsOfSize(*king, {106.99f, 171.6f}).size(), 2) << "the figure and its frame";
}

TEST(CardNode, PrintsTheTenOfThePosterFaceInFull) {
    const Seated game({{"face", 2}});
    // The two characters of "10" need more room, so the ten starts 5 points from the side, where
    // the nine starts at 15.
    for (const auto& [rank, inset] : {std::pair{kTen, 5.0f}, std::pair{kNine, 15.0f}}) {
        const auto card = createCardInterface({kDiamonds, rank}, true);
        const auto* upper = dynamic_cast<const engine::Label*>(card->children().at(1));
        ASSERT_TRUE(upper);
        EXPECT_FLOAT_EQ(upper->fontSize(), 40);
        EXPECT_THAT(upper->position(), IsNear(inset, 254));
    }
}

TEST(CardNode, PlacesTheOldStylesRanksByTheBlanksProportions) {
    const Seated game({{"face", 0}});
    const auto card = createCardInterface({kClubs, kFive}, true);
    // Child positions are in the node's own unscaled coordinates, so the proportions are taken
    // from size() and not from the scaled size.
    const auto [w, h] = card->size();
    std::vector<engine::Vec2> ranks;
    for (const engine::Node* part : card->children()) {
        if (dynamic_cast<const engine::Label*>(part)) ranks.push_back(part->position());
    }
    // The lower rank is the upper one turned about the card's centre: 1 - 0.2 = 0.8 across and 1 -
    // 0.86 = 0.14 up. The upper rank must come first among the children.
    EXPECT_THAT(ranks, testing::ElementsAre(IsNear(0.2f * w, 0.86f * h), IsNear(0.8f * w, 0.14f * h)));
}

}  // namespace
}  // namespace spades::test

#include "scenes/table/table_fixture.h"

namespace spades::test {
namespace {

using testing::ElementsAre;

struct Print {
    std::vector<std::string> texts;
    int pictures = 0;
};

/// What is printed on the blank.
Print printOf(const Card& card, bool faceUp = true) {
    const auto node = createCardInterface(card, faceUp);
    EXPECT_FLOAT_EQ(node->scaledSize().width, kTableCardSize.width);
    Print print{.pictures = -1};
    for (const engine::Node* part : node->children()) {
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
        const int courtPictures = std::array{1, 4, 2, 2, 4}.at(face);
        for (const Suit suit : kAllSuits) {
            for (CardValue rank = kTwo; rank <= kAce; ++rank) {
                const bool court = rank >= kJack && rank <= kKing;
                const int pips = face == 0 || rank == kAce ? 1 : rank + 2;
                EXPECT_EQ(printOf({suit, rank}).pictures, kCorners + (court ? courtPictures : pips));
            }
        }

        const char* ten = face == 0 || face == 2 ? "10" : "=";
        EXPECT_THAT(printOf({kHearts, kTen}).texts, ElementsAre(ten, ten));
        EXPECT_THAT(printOf({kSpades, 13, kDiamonds, kTwo}).texts, ElementsAre("2", "2")) << "a promoted deuce";
        EXPECT_THAT(printOf({kSpades, 14, kSpades, kBigJoker}).texts, ElementsAre());
        EXPECT_EQ(printOf({kSpades, 13, kSpades, kSmallJoker}).pictures, 3);
        EXPECT_EQ(printOf({kHearts, kTen}, false).pictures, 0);
    }
}

}  // namespace
}  // namespace spades::test

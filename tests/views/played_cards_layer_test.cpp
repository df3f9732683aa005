/*
 * Checks the review of the tricks played so far: how it slides in, where its columns and cards
 * stand, when it scrolls by itself and what its arrows do. The fixture's show() builds the
 * finished tricks, passes plain nodes as card faces and counts the calls of onClosed. keys::PCSC
 * records that the list has scrolled by itself once, so tests set it before show() to decide
 * whether that happens. The newest trick is at the left, at 0 percent, and the oldest at the
 * right, at 100, so the arrow to the right leads back in time.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/ui/scroll_view.h"
#include "model/seats.h"
#include "services/core/stored_keys.h"
#include "services/sheets.h"
#include "support/game/harness.h"
#include "views/node_facts.h"
#include "views/played_cards_layer.h"

namespace spades::test {
namespace {

using namespace engine;

// The size of a card face before scaling; the layer's own reduction is applied on top of
// kHandScale.
constexpr Size kCard{80, 110};
/// The scale at which the table's hand shows its cards.
constexpr float kHandScale = 2;

/// A trick of four cards led by `leader`, each marked with its seat.
Round trickLedBy(int leader) {
    Round round{.firstPlayer = leader};
    for (int i = 0; i < kSeats; ++i) {
        // The index is the order of play, not the seat: cards.at(0) is the leader's and the next
        // one belongs to the seat after it. The values rise from two in the same order.
        round.cards.at(i) = Card(kHearts, static_cast<CardValue>(kTwo + i));
        round.cards.at(i).ownerSeat = seatAfter(leader, i);
    }
    return round;
}

/// Over the profile screen, with the table's pictures loaded.
struct TrickReviewLayout : testing::Test, Harness {
    void SetUp() override {
        startAsRegular();
        open("ProfileScene");
        Operations::ImageFileAdd("game-1.plist");
    }

    void show(std::size_t finished, Cards inProgress = {}) {
        std::vector<Round> rounds;
        // The lead passes on from trick to trick, starting with seat 0, so trick r of the first
        // four is led by seat r. The layout test counts on this when it works out whose card it is
        // looking at.
        for (std::size_t i = 0; i < finished; ++i) rounds.push_back(trickLedBy(static_cast<int>(i % kSeats)));
        PlayedCardsLayer{.createCard =
                             [](const Card& card) {
                                 auto face = node();
                                 // The tag carries the card's index, by which a test can tell
                                 // which card a face was made for.
                                 face->place({.size = kCard, .scale = kHandScale, .tag = card.CardIndexValue()});
                                 return face;
                             },
                         .onClosed = [this] { ++closed; }}
            .show(screen(), rounds, inProgress);
    }
    /// The opacities of the left and the right arrow.
    [[nodiscard]] std::pair<int, int> arrows() const {
        // An arrow is at 255 while there is something on its side and at 75 when there is not:
        // (75, 255) at the start of the list and (255, 75) at its end.
        return {find("PlayedCardsLayerView/imgScrollToLeft")->opacity(),
                find("PlayedCardsLayerView/imgScrollToRight")->opacity()};
    }
    [[nodiscard]] float percent() const { return find<ScrollView>("PlayedCardsLayerView/scrollView")->percent(); }

    int closed = 0;
};

TEST_F(TrickReviewLayout, SlidesInWithAColumnForEachTrickAndItsButtonsBesideTheList) {
    // The trick in progress holds pointers to these two cards, so they are declared outside the
    // loop and outlive both showings.
    Card led(kSpades, kAce);
    led.ownerSeat = kRightSeat;
    Card followed(kSpades, kKing);
    followed.ownerSeat = kHumanSeat;

    for (const Size frame : {kPortrait, kLandscape}) {
        const bool landscape = frame.isLandscape();
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        // Marks the scrolling as already seen. Otherwise three columns in portrait would start at
        // 100 percent and move during the checks.
        keys::PCSC.set(1);
        resize(frame);
        show(2, {&led, &followed});
        EXPECT_EQ(find(PlayedCardsLayer::kViewName)->z(), 4);
        // Before any time has passed the layer's shade is still two screen widths to the right and
        // fully transparent. The wait after it lets the slide end.
        expectFacts(*this, PlayedCardsLayer::kViewName,
                    {{.path = "PlayedCardsLayerLayerColor", .at = {2 * frame.width, 0}, .shown = frame, .opacity = 0}});
        wait(0.3);

        // The list spans the screen but for a band of 60 at each side; in portrait it stands on the hand's rail.
        const float bottom = landscape ? 110 : 436;
        const float listHeight = frame.height - bottom;
        // Half way up the list: 436 + 524 / 2 = 698 in portrait, 110 + 430 / 2 = 325 in landscape.
        const float arrowsY = bottom + listHeight / 2;
        expectFacts(
            *this, PlayedCardsLayer::kViewName,
            {{.path = "PlayedCardsLayerLayerColor", .at = {0, 0}},
             {.path = "imgPanel",
              .at = {frame.width / 2, landscape ? 0 : 360},
              .shown = {1.3f * frame.width, landscape ? 110.0f : 115.0f},
              .anchor = {0.5f, 0},
              .picture = "under_panel.png"},
             {.path = "scrollView", .at = {60, bottom}, .shown = {frame.width - 120, listHeight}, .anchor = {0, 0}},
             {.path = "btnOk",
              .at = {frame.width - 47.5f, landscape ? 25.0f : 385.0f},
              .shown = {70, 70},
              .anchor = {0.5f, 0},
              .picture = "close_button.png"},
             {.path = "imgScrollToRight",
              .at = {frame.width - 30, arrowsY},
              .shown = {40, 196.8f},
              .picture = "arrow_right.png"},
             {.path = "imgScrollToLeft", .at = {30, arrowsY}, .shown = {40, 196.8f}, .picture = "arrow_left.png"}});
        if (landscape) {
            expectFacts(*this, PlayedCardsLayer::kViewName,
                        {{.path = "imgPanelBackgroud",
                          .at = {480, 0},
                          .shown = {1248, 567},
                          .anchor = {0.5f, 0},
                          .picture = "card_preview_panel.png"}});
        }

        // Columns as wide as the shorter side less both bands; the trick in progress at the left.
        const float column = 420;
        // The centre of a trick is a little below the middle of the list: 215 - 20 = 195 in
        // landscape, 262 - 15 = 247 in portrait.
        const float middle = listHeight / 2 - (landscape ? 20 : 15);
        EXPECT_EQ(find<ScrollView>("scrollView")->content().size(), (Size{3 * column, listHeight}));
        const char* captions[] = {"1", "2", "Round"};
        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE(testing::Message() << "trick " << r);
            // Columns run from right to left: trick 0 is centred at 2.5 x 420 = 1050, trick 1 at
            // 630 and the one in progress at 210.
            const Vec2 centre{(2 - r + 0.5f) * column, middle};
            const std::string id = std::to_string(r);
            expectFacts(*this, "scrollView",
                        {{.path = "lblNo_" + id + "_0",
                          .at = centre + Vec2{-130, 130},
                          .color = {236, 129, 2},
                          .fontSize = 20,
                          .text = captions[r]}});
            const std::size_t cards = r < 2 ? 4 : 2;
            for (std::size_t c = 0; c < cards; ++c) {
                // The second number in the name is the order of play within the trick, so the seat
                // has to be worked out from who led.
                const auto* card = find("card_" + id + "_" + std::to_string(c));
                ASSERT_TRUE(card);
                const int seat = r < 2 ? seatAfter(r, static_cast<int>(c)) : (c == 0 ? kRightSeat : kHumanSeat);
                // Left and right lie across, pointing in from their sides; top and bottom upright, with a small tilt.
                const struct {
                    Vec2 offset;
                    Vec2 anchor;
                    float tilt;
                } kCross[] = {{{10, 0}, {0.5f, 0}, -90},
                              {{0, -10}, {0.5f, 0}, 0},
                              {{10, 0}, {0.5f, 0}, 90},
                              {{0, 10}, {0.5f, 1}, 0}};
                // The seat's number is the index, so the rows above must stay in the order of the
                // seats.
                const auto& cross = kCross[seat];
                // The hand's scale reduced by 0.85 twice, 2 x 0.7225 = 1.445.
                expectFacts(*this, "scrollView",
                            {{.path = card->name(),
                              .at = centre + cross.offset,
                              .anchor = cross.anchor,
                              .scale = kHandScale * 0.85f * 0.85f}});
                // The tilt may differ from card to card, so only its limits are checked: at most
                // five degrees either way, in whole degrees.
                EXPECT_LE(std::abs(card->rotation() - cross.tilt), 5) << card->name();
                EXPECT_EQ(card->rotation(), std::round(card->rotation())) << card->name();
            }
        }
        // The first card of the third column must be the one that was led, not the one that
        // followed.
        EXPECT_EQ(find("card_2_0")->tag(), led.CardIndexValue());

        sounds.clear();
        tap("btnOk");
        // Exactly one call for one tap. The count is put back to 0 below for the other
        // orientation.
        EXPECT_EQ(closed, 1);
        EXPECT_THAT(sounds, testing::ElementsAre("sounds/click.mp3"));
        EXPECT_FALSE(find(PlayedCardsLayer::kViewName));
        closed = 0;
    }
}

TEST_F(TrickReviewLayout, ScrollsByItselfOnlyTheFirstTimeThatThereIsMoreThanAPageAndThenAPageAPress) {
    struct Case {
        Size frame;
        std::size_t finished;
        bool inProgress;
        bool demonstrates;
        // The percentage that one press covers, a page divided by what lies out of view. Five
        // columns in portrait hide four, so a page of one is 25; in landscape they hide three and
        // a page is two, 100 / 1.5. Where less than a page is hidden, or nothing, the press goes
        // the whole way, 100.
        float step;
    };
    // A page is a column in portrait, two in landscape.
    constexpr Case kCases[] = {
        {kPortrait, 0, false, false, 100}, {kPortrait, 1, false, false, 100}, {kPortrait, 1, true, true, 100},
        {kPortrait, 2, false, true, 100},  {kPortrait, 5, false, true, 25},   {kLandscape, 2, false, false, 100},
        {kLandscape, 1, true, false, 100}, {kLandscape, 3, false, true, 100}, {kLandscape, 5, false, true, 100 / 1.5f},
        {kLandscape, 6, false, true, 50},
    };
    Card led(kClubs, kTen);
    led.ownerSeat = kLeftSeat;
    for (const auto& [frame, finished, inProgress, demonstrates, step] : kCases) {
        SCOPED_TRACE(testing::Message() << finished << (inProgress ? " and one begun" : "") << " in "
                                        << (frame.isLandscape() ? "landscape" : "portrait"));
        resize(frame);
        for (const bool firstTime : {true, false}) {
            keys::PCSC.set(firstTime ? 0 : 1);
            show(finished, inProgress ? Cards{&led} : Cards{});
            // When it is going to scroll by itself, the list opens at its far end, on the oldest
            // trick.
            EXPECT_EQ(percent(), demonstrates && firstTime ? 100 : 0);
            // The key is set as soon as the layer is shown, not when the scrolling is over, and
            // stays 0 when everything fits on a page, so the demonstration is kept for a longer
            // list.
            EXPECT_EQ(keys::PCSC.get(), demonstrates || !firstTime ? 1 : 0);
            if (demonstrates && firstTime) {
                // After 0.4 s it scrolls back at an even speed in a second.
                wait(0.4);
                EXPECT_EQ(percent(), 100);
                wait(0.5);
                // Now 0.9 s after the showing, half of the second's scroll is done. The margin of
                // 3 percent covers the length of a frame.
                EXPECT_NEAR(percent(), 50, 3);
                // The arrows keep the look they opened with until 1.5 s, wherever the list stands.
                wait(0.3);
                // At 1.2 s about 20 percent are left, and the arrows still look as they do at the
                // start of the list.
                EXPECT_GT(percent(), 5);
                EXPECT_EQ(arrows(), (std::pair{75, 255}));
                wait(0.3);
                EXPECT_EQ(percent(), 0);
                EXPECT_EQ(arrows(), (std::pair{75, 255}));
                // Moved to the end at 1.5 s to tell the two looks apart: the arrows keep the old
                // one at this moment and have changed a tenth of a second later.
                find<ScrollView>("PlayedCardsLayerView/scrollView")->jumpToPercent(100);
                EXPECT_EQ(arrows(), (std::pair{75, 255}));
                wait(0.1);
                EXPECT_EQ(arrows(), (std::pair{255, 75}));
                // Back to the start, where the presses below expect the list to be.
                find<ScrollView>("PlayedCardsLayerView/scrollView")->jumpToPercent(0);
            } else {
                wait(0.3);
            }
            sounds.clear();
            tap("imgScrollToRight");
            EXPECT_THAT(sounds, testing::ElementsAre("sounds/click.mp3"));
            // Long enough for the scroll of one press to end.
            wait(0.6);
            EXPECT_NEAR(percent(), step, 0.01);
            tap("imgScrollToLeft");
            wait(0.6);
            EXPECT_EQ(percent(), 0);
            // At an end a press goes no further, not even for a moment.
            for (const auto& [arrow, end] : {std::pair{"imgScrollToLeft", 0.0f}, {"imgScrollToRight", 100.0f}}) {
                find<ScrollView>("PlayedCardsLayerView/scrollView")->jumpToPercent(end);
                tap(arrow);
                // Three looks during the scroll's time, since a list that overshot and came back
                // would pass a single look at the end.
                for (int look = 0; look < 3; ++look) {
                    wait(0.2);
                    EXPECT_EQ(percent(), end) << arrow;
                }
            }
            screen().removeChild(PlayedCardsLayer::kViewName);
        }
    }
}

TEST_F(TrickReviewLayout, TheListBouncesBackFromItsStart) {
    // Without this the five columns would still be scrolling by themselves when the drag begins.
    keys::PCSC.set(1);
    show(5);
    wait(0.3);
    const Node& columns = find<ScrollView>("PlayedCardsLayerView/scrollView")->content();
    // Taken after the slide-in, with the list at its start, as the place it must return to.
    const Vec2 rest = columns.position();
    const Vec2 middle = screenBounds(*find("PlayedCardsLayerView/scrollView")).middle();
    // Pulls the list 250 to the right, away from its start, where there are no more columns to
    // show.
    drag(middle - Vec2{100, 0}, middle + Vec2{150, 0}, 0.1, true);
    // The list gives way beyond its start while it is pulled, instead of stopping dead there.
    EXPECT_GT(columns.position().x, rest.x);
    wait(2);
    // An exact comparison: the bounce must end on the resting place itself and not just near it.
    EXPECT_EQ(columns.position(), rest);
}

}  // namespace
}  // namespace spades::test

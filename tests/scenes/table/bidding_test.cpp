/*
 * Checks bidding from the bare rules up to hands played at the table. Plain BidRules values are
 * asked for a bot's bid, the human's choices and the blind nil offer, with no scene involved. The
 * panel cases then read the same limits back from the buttons, and the remaining cases seat a
 * game, drive it by prompts or polled conditions and inspect the match state beside the nodes on
 * screen. Where the first bidder matters, the saved game is edited before it resumes, since the
 * order of bids decides what a partner already knows.
 */
#include "engine/ui/widget.h"
#include "scenes/table/table_fixture.h"

namespace spades::test {
namespace {

using Mode = BidRules::Mode;
using BlindNil = BidRules::BlindNil;
using testing::ElementsAre;

// Each row gives the bot's seat, the bid it would like, its partner's bid and the bid that must
// come out. A pair shares thirteen tricks, so a wish of 4 beside a partner's 11 is cut to 13 - 11
// = 2, while a wish of 3 beside 13 is cut to 0, which is nil, or raised to 1 when nil is off. Seat
// 1 is the human's partner, and only there does a nil answered with a nil become 1.
TEST(BidRules, AdjustAComputerPlayersBidToItsPartners) {
    const struct {
        const char* why;
        BidRules rules;
        int seat, wish, partner, recorded;
    } cases[] = {
        {"a pair bids no more than thirteen", {}, 0, 4, 11, 2},
        {"a blind nil leaves all tricks open", {}, 0, 4, kBlindNil, 4},
        {"pressed down to nil", {}, 2, 3, 13, kNil},
        {"but not when nils are off", {.nilAllowed = false}, 2, 3, 13, 1},
        {"no partners in a solo match", {.solo = true}, 0, 4, 11, 4},
        {"the human's nil is covered", {}, 1, kNil, kNil, 1},
        {"and so is a blind one", {}, 1, kNil, kBlindNil, 1},
        {"unless the bid is fixed by the cards", {.mode = Mode::whiz}, 1, kNil, kNil, kNil},
        {"or came first", {}, 1, kNil, kNoBid, kNil},
        {"the other pair may both go nil", {}, 2, kNil, kNil, kNil},
    };
    // Streaming the row's reason names the failing case, as the rows otherwise differ only in
    // numbers.
    for (const auto& c : cases) EXPECT_EQ(c.rules.botBid(c.seat, c.wish, c.partner), c.recorded) << c.why;
}

// A character's place in the string is the bid it stands for. With the partner at 5 the last open
// bid is 13 - 5 = 8, giving nine marks from nil to 8. Whiz leaves nil and the spade count: three
// spades beside a partner's 11 would make 14, so only nil remains, and holding no spades also
// leaves nil alone. The whiz row with nil switched off still offers nil, so that setting does not
// bind in this mode.
TEST(BidRules, LimitTheHumansChoices) {
    const struct {
        BidRules rules;
        int partner, spadesHeld;
        std::string_view nilToThirteen;
    } cases[] = {
        // clang-format off
        {{},                                        5,         3, "xxxxxxxxx....."},
        {{},                                        kBlindNil, 3, "xxxxxxxxxxxxxx"},
        {{.solo = true},                            5,         3, "xxxxxxxxxxxxxx"},
        {{},                                        13,        3, "x............."},
        {{.nilAllowed = false},                     13,        3, ".x............"},
        {{.mode = Mode::whiz, .nilAllowed = false}, kNoBid,    3, "x..x.........."},
        {{.mode = Mode::whiz},                      11,        3, "x............."},
        {{.mode = Mode::whiz},                      2,         0, "x............."},
        // clang-format on
    };
    for (const auto& c : cases) {
        std::string shown;
        // One character is added per entry returned, so a list of the wrong length fails the
        // comparison as surely as a wrong flag does.
        for (const bool allowed : c.rules.humanChoices(c.partner, c.spadesHeld)) shown += allowed ? 'x' : '.';
        EXPECT_EQ(shown, c.nilToThirteen);
    }
}

// The first score belongs to the side being asked. Partners must trail by 100: 99 is refused, and
// -30 against 70 is accepted because the gap counts, not the other side's total. A solo player
// must trail by 150, which the pair of rows with 150 and 149 pins down.
TEST(BidRules, OfferABlindNilToWhoeverIsFarEnoughBehind) {
    const BidRules partners{.blindNil = BlindNil::whenBehind};
    const BidRules solo{.blindNil = BlindNil::whenBehind, .solo = true};
    EXPECT_FALSE(partners.offersBlindNil({0, 99}));
    EXPECT_TRUE(partners.offersBlindNil({-30, 70}));
    EXPECT_FALSE(partners.offersBlindNil({200, 0}));
    EXPECT_TRUE(solo.offersBlindNil({0, 150, 0, 50}));
    EXPECT_FALSE(solo.offersBlindNil({0, 149, 0, 50}));
    // A gap of 400 is far beyond either threshold, so these two refusals can come only from the
    // setting and from the mode.
    EXPECT_FALSE(BidRules{.blindNil = BlindNil::never}.offersBlindNil({0, 400}));
    EXPECT_FALSE(BidRules{.mode = Mode::mirror}.offersBlindNil({0, 400}));
}

// Two kinds of refusal look different here: a nil that is switched off disappears, while a bid
// beyond the pair's thirteen stays in view but locked. The last row holds a single mark because
// its full answer depends on the cards dealt, so it is worked out inside the loop.
TEST(BidPanel, DimsWhatThePairCannotReachAndHidesANilThatIsOff) {
    const struct {
        Seated::Options stored;
        int partner;
        // Per button, nil first: shown and usable 'x', shown but dimmed and locked '-', not there ' '.
        std::string_view nilToThirteen;
    } cases[] = {
        // clang-format off
        {{},                                         5,    "xxxxxxxxx-----"},
        {{{"nilbid", 0}},                            5,    " xxxxxxxx-----"},
        {{},                                         13,   "x-------------"},
        {{},                                         kNil, "xxxxxxxxxxxxxx"},
        {{{"nilbid", 0}, {"isSingleMode", 1}},       5,    " xxxxxxxxxxxxx"},
        {{{"biddingmode", 2}, {"nilbid", 0}},        kNil, "x"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nilToThirteen);
        Seated game(c.stored);
        // The top seat is the human's partner. Making it first and storing its bid fixes the
        // pair's limit before the human is asked.
        game.resumeWith([&](SavedGameDocument& saved) {
            saved.state.firstPlayer = kTopSeat;
            saved.seats[kTopSeat].state.playerBid = c.partner;
        });
        ASSERT_TRUE(game.player.playUntil(Prompt::bid));
        game.settle();
        std::string shown;
        // Starting at nil and adding one character per button keeps the string's index equal to
        // the bid.
        for (int bid = kNil; bid <= kTricksPerHand; ++bid) {
            // A button and its number are separate nodes, so hiding or dimming one does not by
            // itself show that the other followed. The number must sit 5 points above the button's
            // top edge, hence half the scaled height plus 5.
            const auto* key = game.find<engine::Widget>("bidNumbersbtn" + std::to_string(bid));
            const engine::Node* caption = game.find("bidNumberslbl" + std::to_string(bid));
            ASSERT_TRUE(key && caption);
            EXPECT_EQ(key->isVisible(), caption->isVisible()) << bid;
            EXPECT_EQ(key->opacity(), caption->opacity()) << bid;
            EXPECT_NEAR(caption->position().y, key->position().y + key->scaledSize().height / 2 + 5, 0.01) << bid;
            // A hidden button is recorded before its opacity is looked at, because the pairing of
            // 255 with enabled and 100 with locked is required only of visible ones.
            if (!key->isVisible()) {
                shown += ' ';
            } else {
                EXPECT_EQ(key->opacity(), key->isEnabled() ? 255 : 100) << bid;
                shown += key->isEnabled() ? 'x' : '-';
            }
        }
        if (c.nilToThirteen.size() == 1) {
            // Whiz: nil, and only the number of spades held.
            const int spadesHeld = countOfSuit(game.match().players[kHumanSeat]->hand, kSpades);
            std::string whiz = "x" + std::string(kTricksPerHand, '-');
            // Three spades turn the string into "x--x----------". The partner's bid is nil in this
            // row, so the pair's limit cannot lock the spade count as well.
            if (spadesHeld > 0) whiz.at(spadesHeld) = 'x';
            EXPECT_EQ(shown, whiz);
        } else {
            EXPECT_EQ(shown, c.nilToThirteen);
        }
    }
}

// Every starting seat is tried with an ordinary bid and with a blind nil, because the blind one is
// given at an earlier prompt and must still leave the order of seats alone.
TEST(Bidding, GoesRoundFromTheFirstPlayer) {
    for (const int first : kAllSeats) {
        for (const int bid : {2, kBlindNil}) {
            SCOPED_TRACE(testing::Message() << "first " << first << ", bid " << bid);
            Seated game;
            game.resumeWith([&](SavedGameDocument& saved) { saved.state.firstPlayer = first; });
            std::vector<int> order;
            // The condition doubles as a recorder: each poll notes the seats whose bid has newly
            // appeared, and the run ends when play begins. Two bids landing between polls would be
            // noted in the order of kAllSeats, so the check depends on seeing them one by one.
            ASSERT_TRUE(TablePlayer(game, {.bid = bid}).playUntil([&] {
                for (const int seat : kAllSeats) {
                    const bool hasBid = game.match().players.at(seat)->playerBid != kNoBid;
                    if (hasBid && std::ranges::count(order, seat) == 0) order.push_back(seat);
                }
                return game.table().phase() == Phase::playing;
            }));

            EXPECT_THAT(order, ElementsAre(first, seatAfter(first), seatAfter(first, 2), seatAfter(first, 3)));
            // The human's bid has to agree in the hand's record, in the partner's copy and in the
            // score text, where the star is what tells a blind nil from a bid of nothing.
            EXPECT_EQ(game.match().handBids[kHumanSeat], bid);
            EXPECT_EQ(game.match().players[kTopSeat]->partnerBid, bid);
            EXPECT_EQ(game.scoreOf(kHumanSeat), bid == kBlindNil ? "0 / 0 *" : "0 / 2");
            EXPECT_EQ(game.eventCount(bid == kBlindNil ? "BID_NIL_BLIND" : "BID_2"), 1);
            EXPECT_EQ(game.eventCount("PASSCARDS_BUTTON_CLICK"), 1);
            EXPECT_TRUE(game.player.hand().front()->isFaceUp());
            EXPECT_FALSE(game.find("turnindicator") || game.find("bidPanel") || game.find("dealAgainButton"));
        }
    }
}

// The expected spots are indexed by seat. Left and right lie evenly about the middle of the
// screen: 270 - 186.5 and 270 + 186.5 upright, 480 - 211 and 480 + 211 wide.
TEST(Bidding, TheArrowPointsAtTheSeatWhoseBidIsAwaited) {
    const struct {
        engine::Size screen;
        std::array<engine::Vec2, kSeats> spots;
    } cases[] = {
        // Upright the bid area stands 20 below the top box: bottom 592.5 and cells 173.5 high.
        {kPortrait, {{{83.5, 692}, {270, 780.153845}, {456.5, 692}, {270, 424.346155}}}},
        // Wide it is 340 across, with cells 168 high on a bottom of 258.
        {kLandscape, {{{269, 325}, {480, 440.153845}, {691, 325}, {480, 154.846155}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.isLandscape() ? "wide" : "upright");
        Seated game({}, {.frameSize = c.screen});
        // With the left seat first the human bids last, so the arrow has to visit all the seats
        // before play starts.
        game.resumeWith([](SavedGameDocument& saved) { saved.state.firstPlayer = kLeftSeat; });
        std::vector<int> pointedAt;
        ASSERT_TRUE(TablePlayer(game, {.bid = 3}).playUntil([&] {
            const engine::Node* arrow = game.find("turnindicator");
            // No arrow may mean a pause between two bids, so the run ends only if play has begun
            // as well. While an arrow is still up the condition stays false.
            if (!arrow) return game.table().phase() == Phase::playing;
            // An unturned arrow means the top seat and each quarter turn moves one seat on. Adding
            // kSeats keeps the remainder from going negative: at -90 the sum is kTopSeat + 3, the
            // seat before the top one.
            const int seat = (static_cast<int>(std::lround(arrow->rotation() / 90)) + kTopSeat + kSeats) % kSeats;
            // The same arrow is seen on many polls; only its first sighting at a seat is checked
            // and recorded.
            if (!pointedAt.empty() && pointedAt.back() == seat) return false;
            pointedAt.push_back(seat);
            EXPECT_EQ(game.match().players.at(seat)->playerBid, kNoBid) << seat;
            EXPECT_NEAR(arrow->position().x, c.spots.at(seat).x, 0.01) << seat;
            EXPECT_NEAR(arrow->position().y, c.spots.at(seat).y, 0.01) << seat;
            EXPECT_NEAR(arrow->scaledSize().width, 75, 0.01);
            EXPECT_NEAR(arrow->scaledSize().height, 56.53846, 0.01);
            return false;
        }));
        EXPECT_THAT(pointedAt, ElementsAre(kLeftSeat, kTopSeat, kRightSeat, kHumanSeat));
    }
}

// The screen is turned once during the offer and once during the bid, so the hidden cards and the
// darkened table must survive being laid out again.
TEST(Bidding, KeepsTheCardsDownAndTheTableDarkUntilTheOfferIsAnswered) {
    Seated game;
    ASSERT_TRUE(game.player.playUntil(Prompt::blindNilOffer));
    game.rotate();
    EXPECT_FALSE(game.player.hand().front()->isFaceUp());
    EXPECT_EQ(game.find("playerBox0/pbx_imgBackground_top")->opacity(), 255);

    game.tap("scoreButton");
    // The offer's button is tapped while the score table covers it, and the unchanged bid shows
    // that the tap did not reach it.
    game.tap("blindNilButton");
    EXPECT_EQ(game.match().players[kHumanSeat]->playerBid, kNoBid) << "the score table lay over it";
    game.tap("btnContinue");
    // Getting to this prompt answers the offer without taking the blind nil, which leaves the
    // human free to choose 13.
    ASSERT_TRUE(game.player.playUntil(Prompt::bid));
    game.rotate();
    game.tap("bidNumbersbtn13");
    EXPECT_EQ(game.match().players[kHumanSeat]->playerBid, 13);
    EXPECT_EQ(game.find("playerBox0/pbx_imgBackground_top")->opacity(), 0);
    // The score reads "0 / 13", so the character at index 5 is the 3, the last digit of the bid.
    EXPECT_FLOAT_EQ(game.find<engine::Label>("playerBox3/pbx_lblScore")->letterScale(5), 1.9f);
}

// Mode 1 bids the spade count without asking, so nothing is tapped for it. Mode 2 stops at the
// panel, where the button one above the count is tapped first to show that it is locked.
TEST(Bidding, MirrorBidsTheSpadesAndWhizAsksForThemOrNil) {
    for (const int mode : {1, 2}) {
        Seated game({{"biddingmode", mode}, {"nilbid", 0}});
        const int spadesHeld = countOfSuit(game.match().players[kHumanSeat]->hand, kSpades);
        if (mode == 2) {
            ASSERT_TRUE(game.player.playUntil(Prompt::bid));
            EXPECT_TRUE(game.shows("bidNumbersbtn0"));
            const std::string other = "bidNumbersbtn" + std::to_string(spadesHeld + 1);
            game.tap(other);
            EXPECT_EQ(game.find(other)->opacity(), 100);
            game.tap("bidNumbersbtn" + std::to_string(spadesHeld));
        }
        // This wait does not act for the human, so in mode 1 the hand reaches play only if the bid
        // was made automatically.
        ASSERT_TRUE(game.waitUntil([&] { return game.table().phase() == Phase::playing; }));
        EXPECT_EQ(game.match().handBids[kHumanSeat], spadesHeld);
    }
}

}  // namespace
}  // namespace spades::test

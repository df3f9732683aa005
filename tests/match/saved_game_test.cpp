/*
 * Checks that a match survives being saved as JSON text and read back, and that damaged text is
 * refused. Most tests start from a document that BlindTable reached by real play, then change it
 * as a struct or, through edited, as text addressed by JSON pointers. memberAt and memberNames
 * look into the printed text, so the names and form of the members are pinned apart from the
 * reader. What comes back is checked by printing it again, by asking the game where to resume, or
 * by playing it on.
 */
#include "model/saved_game.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <set>
#include <sstream>

#include "services/core/file_storage.h"
#include "support/match/blind_table.h"
#include "support/match/match_fixture.h"

namespace spades::test {
namespace {

using Next = BlindTable::Next;
using testing::HasSubstr;

/// A JSON pointer and the text of its new value, or null to remove it.
using Edit = std::pair<const char*, const char*>;

// Applies the edits in the order given, so a path refers to the text as the earlier edits left it.
// The result is written without indentation, unlike a printed save, and the reader has to accept
// both.
std::string edited(const std::string& text, const std::vector<Edit>& edits) {
    rapidjson::Document json;
    json.Parse(text.c_str());
    for (const auto& [path, replacement] : edits) {
        if (replacement) {
            // The new value is built with the allocator of the document it goes into, because Set
            // moves it there and its memory must outlive this block.
            rapidjson::Document value(&json.GetAllocator());
            rapidjson::Pointer(path).Set(json, value.Parse(replacement));
        } else {
            // Removing a member that does not exist would test nothing, so a wrong path fails
            // here. Set above creates what is missing instead.
            EXPECT_TRUE(rapidjson::Pointer(path).Erase(json)) << path;
        }
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    json.Accept(writer);
    return buffer.GetString();
}

// Gives the names in the order the text has them, as RapidJSON keeps members in parsed order. The
// path must lead to an object; an absent one would give a null pointer.
std::string memberNames(const std::string& text, const char* path) {
    rapidjson::Document json;
    json.Parse(text.c_str());
    std::string names;
    for (const auto& member : rapidjson::Pointer(path).Get(json)->GetObject()) {
        names += (names.empty() ? "" : " ") + std::string(member.name.GetString());
    }
    return names;
}

class SavedGame : public MatchFixture {
protected:
    /// The second hand, with two tricks taken and a card on the table.
    static std::string midHand(enumPlayerType bots = enumPlayerType::ruleBased2) {
        // The match is played up to this point, so the document has what the tests reach into: one
        // scored hand, two finished tricks and an unfinished one.
        BlindTable table(bots);
        const Game& game = table.game();
        while (game.handCount < 2 || game.trickNumber < 3 || game.currentTrick.empty()) table.step();
        return printSavedGame(table.save());
    }
};

TEST_F(SavedGame, MembersAreWrittenInTheirOrder) {
    const std::string text = midHand();
    // The empty path stands for the whole document. Seats 0 and 3 are both listed because the
    // human's seat has no ptl, which holds what a bot has tracked.
    const std::pair<const char*, const char*> objects[] = {
        {"",
         "gameIsInBiddingMode handNotShownYet PassCardsPutBelow botPlayerPictureIndexes0 botPlayerPictureIndexes1 "
         "botPlayerPictureIndexes2 watchSeeLeft fp hhb rn pn do sn bdhhb bdhhbo cr rouplayed ps0 ps1 ps2 ps3 psa "
         "pb0 pb1 pb2 pb3 pba pg0 pg1 pg2 pg3 pga ts0 ts1 tsa tg0 tg1 tga playerOrder cardsPlayed endendend202"},
        {"/cr/0", "s v so vs i m r p"},
        {"/rouplayed/1", "rpfp rpta rphand"},
        {"/pba/0", "pba0 pba1 pba2 pba3"},
        {"/tga/0", "tga0 tga1"},
        {"/playerOrder/0", "n p pb pp lb rb pt ptl hand"},
        {"/playerOrder/3", "n p pb pp lb rb pt hand"},
        {"/playerOrder/0/ptl", "pli plr0 plr1 plr2 plr3"},
        {"/playerOrder/0/ptl/pli/3", "pli0 pli1 pli2 pli3"},
        {"/playerOrder/0/ptl/plr3/0", "v"},
        {"/cardsPlayed", "allCards invertDeck initCounter"},
    };
    for (const auto& [path, names] : objects) EXPECT_EQ(memberNames(text, path), names);

    // These pin the layout of the text as well: four spaces of indentation, a rotation written
    // with its fraction, and endendend202 as the last member.
    EXPECT_THAT(text, testing::StartsWith("{\n    \"gameIsInBiddingMode\": false,\n"));
    EXPECT_THAT(text, testing::ContainsRegex("\"m\": 0,\n +\"r\": 0\\.0,\n"));
    EXPECT_THAT(text, testing::EndsWith("\n    \"endendend202\": 1\n}"));
    EXPECT_THAT(midHand(enumPlayerType::ruleBasedSingle), HasSubstr("\"tsa\": [],"));
}

/// The member at a JSON pointer, written compactly; empty when there is none.
std::string memberAt(const std::string& text, const char* path) {
    rapidjson::Document json;
    json.Parse(text.c_str());
    const rapidjson::Value* member = rapidjson::Pointer(path).Get(json);
    // An absent member gives no text at all, whereas an empty JSON string would come back as two
    // quotes.
    if (!member) return {};
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    member->Accept(writer);
    return buffer.GetString();
}

TEST_F(SavedGame, EachMemberHoldsItsOwnField) {
    // Neighbouring fields get different numbers, so two swapped members show up. The numbers make
    // no playable match, which does not matter because this document is printed and not read back.
    SavedGameDocument document = parseSavedGame(midHand()).value();
    document.table.botPictureIndexes = {4, 5, 6};
    document.table.watchSeeLeft = 0;
    GameState& state = document.state;
    state.firstPlayer = 1;
    state.trickNumber = 3;
    state.turnInTrick = 2;
    state.playedCount = 5;
    state.handCount = 7;
    state.rounds[1].firstPlayer = 2;
    state.rounds[1].taker = 0;
    state.tricksTaken = {1, 2, 3, 4};
    state.tricksHistory = {{5, 6, 7, 8}};
    state.handBids = {9, 10, 11, 12};
    state.bidsHistory = {{13, 14, 0, -1}};
    state.overtricks = {21, 22, 23, 24};
    state.overtricksHistory = {{25, 26, 27, 28}};
    state.teamHandScore = {31, 32};
    state.teamHandScoreHistory = {{33, 34}};
    state.teamBags = {41, 42};
    state.teamBagsHistory = {{43, 44}};
    document.seats[2].state = {
        .name = "Bob", .points = 51, .playerBid = 52, .partnerBid = 53, .nextPlayerBid = 54, .previousPlayerBid = 55};
    // The constructor takes suit and value, then the suit and value shown on screen. Values count
    // from the two as 0, so the king prints as 11, and the small joker follows the ace (12) as 13.
    Card& card = document.currentTrick.at(0);
    card = Card(kHearts, kKing, kSpades, kSmallJoker);
    card.handIndex = 6;
    card.playable = true;
    card.rotation = 1.5F;
    card.ownerSeat = 1;

    // clang-format off
    const std::pair<const char*, const char*> members[] = {
        {"/botPlayerPictureIndexes0", "4"}, {"/botPlayerPictureIndexes1", "5"}, {"/botPlayerPictureIndexes2", "6"},
        {"/watchSeeLeft", "0"}, {"/fp", "1"}, {"/rn", "3"}, {"/pn", "2"}, {"/do", "5"}, {"/sn", "7"},
        {"/cr/0", R"({"s":2,"v":11,"so":3,"vs":13,"i":6,"m":1,"r":1.5,"p":1})"},
        {"/rouplayed/1/rpfp", "2"}, {"/rouplayed/1/rpta", "0"},
        {"/ps0", "1"}, {"/ps1", "2"}, {"/ps2", "3"}, {"/ps3", "4"},
        {"/psa", R"([{"psa0":5,"psa1":6,"psa2":7,"psa3":8}])"},
        {"/pb0", "9"}, {"/pb1", "10"}, {"/pb2", "11"}, {"/pb3", "12"},
        {"/pba", R"([{"pba0":13,"pba1":14,"pba2":0,"pba3":-1}])"},
        {"/pg0", "21"}, {"/pg1", "22"}, {"/pg2", "23"}, {"/pg3", "24"},
        {"/pga", R"([{"pga0":25,"pga1":26,"pga2":27,"pga3":28}])"},
        {"/ts0", "31"}, {"/ts1", "32"}, {"/tsa", R"([{"tsa0":33,"tsa1":34}])"},
        {"/tg0", "41"}, {"/tg1", "42"}, {"/tga", R"([{"tga0":43,"tga1":44}])"},
        {"/playerOrder/2/n", R"("Bob")"}, {"/playerOrder/2/p", "51"}, {"/playerOrder/2/pb", "52"},
        {"/playerOrder/2/pp", "53"}, {"/playerOrder/2/lb", "54"}, {"/playerOrder/2/rb", "55"},
        {"/playerOrder/2/pt", "4"}, {"/playerOrder/3/pt", "1"},
    };
    // clang-format on
    const std::string text = printSavedGame(document);
    for (const auto& [path, value] : members) EXPECT_EQ(memberAt(text, path), value) << path;

    // The flags, one set at a time.
    const std::pair<const char*, bool*> flags[] = {
        {"/gameIsInBiddingMode", &document.table.gameIsInBiddingMode},
        {"/PassCardsPutBelow", &document.table.PassCardsPutBelow},
        {"/hhb", &state.spadesBroken},
        {"/bdhhb", &document.spadesBrokenPending},
        {"/bdhhbo", &document.spadesAnimationShown},
        {"/cardsPlayed/initCounter", &document.needsInit},
    };
    // One flag is true in each printed document, so a flag written under another's name shows
    // twice, once missing and once extra. Comparing path with set compares pointers, which is
    // enough as both come from this one array.
    for (const auto& [set, unused] : flags) {
        for (const auto& [path, flag] : flags) *flag = path == set;
        const std::string flagged = printSavedGame(document);
        for (const auto& [path, flag] : flags) EXPECT_EQ(memberAt(flagged, path), *flag ? "true" : "false") << set;
    }
}

TEST_F(SavedGame, SavedAtAnyStepAMatchComesBackTheSameAndPlaysOnTheSame) {
    settings().name.set("Zoë \"Z\" 🂡 1e-12345678");
    for (int variant = 0; variant < kTrumpVariantCount; ++variant) {
        settings().settingTrumps(static_cast<Trumps>(variant));
        BlindTable live(kBotKinds[variant % 3]);
        // As if the store had been lost: the match must keep its own cards.
        settings().settingTrumps(static_cast<Trumps>((variant + 3) % kTrumpVariantCount));

        // Saves at every step of the first two hands. Each copy is a fresh table played on by
        // itself, while the live match moves on by one step.
        for (const Game& game = live.game(); game.handCount <= 2; live.step()) {
            SCOPED_TRACE(testing::Message()
                         << variant << ": trick " << game.trickNumber << ", step " << int(live.next));
            const std::string text = printSavedGame(live.save());
            const std::optional<SavedGameDocument> document = parseSavedGame(text);
            ASSERT_TRUE(document) << device.logLines.back();
            BlindTable restored(*document);
            const Game& copy = restored.game();
            // Compared before resume, which may move the restored match on from the saved state.
            ASSERT_EQ(printSavedGame(restored.save()), text);
            ASSERT_EQ(copy.deck->trumps(), game.deck->trumps());

            restored.resume();
            // After the last bid the live table may still stand at its bidding step, but the copy
            // has nobody left to bid and goes on.
            if (live.next == Next::bid) {
                // Every bid made stays made, and the round goes on while one is missing.
                ASSERT_EQ(restored.next == Next::bid, game.nextBidder() != Game::kNobody);
                for (const int seat : kAllSeats) {
                    ASSERT_EQ(copy.players[seat]->playerBid, game.players[seat]->playerBid);
                }
                ASSERT_NE(Spades::BidForPlayers(copy)[kHumanSeat], kNoBid);
            }
            restored.playUntil(Next::deal);
            // Each scored hand adds a row, so a save made in hand 1 must end with one row and a
            // save made in hand 2 with two.
            ASSERT_EQ(std::ssize(copy.tricksHistory), game.handCount) << "the hand is scored exactly once";
            ASSERT_EQ(copy.rounds.size(), 13U);
            for (const int seat : kAllSeats) {
                if (game.players[seat]->playerBid != kNoBid) {
                    ASSERT_EQ(copy.bidsHistory.back()[seat], game.players[seat]->playerBid);
                }
            }

            // What was played stays played, and every later card comes from the seat whose turn it is.
            int leader = game.handLeader;
            // Counts the cards over the tricks. A save with two tricks and one card played has
            // nine cards in stock, so positions 0 to 8 must match and the choice of later cards is
            // left open.
            std::size_t position = 0;
            for (const Round& round : copy.rounds) {
                for (int turn = 0; turn < kSeats; ++turn, ++position) {
                    ASSERT_EQ(round.cards[turn].ownerSeat, seatAfter(leader, turn));
                    ASSERT_TRUE(position >= game.deck->stock.size() ||
                                round.cards[turn].equals(*game.deck->stock[position]));
                }
                leader = round.taker;
            }
            // The step after the hand deals the next one, whose first player is the seat after
            // this hand's leader.
            restored.step();
            ASSERT_EQ(copy.firstPlayer, seatAfter(game.handLeader));
        }
    }
}

TEST_F(SavedGame, AnOlderFileSavedWhileTheTableWasStillBiddingIsBidAgain) {
    BlindTable live(enumPlayerType::ruleBased1);
    // Two steps bring the bids of the human and the left seat, so partly stands in the middle of
    // the round, before handBids is filled.
    live.step();
    live.step();
    const SavedGameDocument partly = live.save();
    ASSERT_NE(partly.seats[kLeftSeat].state.playerBid, kNoBid);
    live.playUntil(Next::land);
    const SavedGameDocument shared = live.save();
    for (const SavedGameDocument& saved : {partly, shared}) {
        SavedGameDocument older = saved;
        // An older file is known by its missing handNotShownYet. When it is still in its bidding
        // mode its bids are thrown away, whether half made or already shared.
        older.table.gameIsInBiddingMode = true;
        older.table.handNotShownYet.reset();
        const std::string text = printSavedGame(older);
        EXPECT_THAT(text, testing::Not(HasSubstr("handNotShownYet")));
        BlindTable restored(parseSavedGame(text).value());
        EXPECT_EQ(restored.saved.handNotShownYet, std::nullopt);
        EXPECT_EQ(restored.game().prepareResume(restored.saved), ResumePoint::bidding);
        EXPECT_THAT(restored.game().handBids, testing::Each(kNoBid));
        for (const Player* player : restored.game().players) {
            EXPECT_EQ(player->playerBid, kNoBid);
            EXPECT_EQ(player->partnerBid, kNoBid);
        }

        // The same two documents with the member left in keep their bids. An empty handBids tells
        // the half-made round, which resumes bidding, from the shared one, which resumes play.
        BlindTable current(saved);
        EXPECT_EQ(current.game().prepareResume(current.saved),
                  saved.state.handBids[0] == kNoBid ? ResumePoint::bidding : ResumePoint::play);
        for (const int seat : kAllSeats) {
            EXPECT_EQ(current.game().players[seat]->playerBid, saved.seats[seat].state.playerBid);
        }
    }
}

TEST_F(SavedGame, ABiddingComesBackWithTheBidsMadeInTurnAndNoneShared) {
    BlindTable live(enumPlayerType::ruleBased1);
    const SavedGameDocument dealt = live.save();
    // The cases below rely on this: with the human first, the turn goes on to the left seat and
    // then to the top seat.
    ASSERT_EQ(dealt.state.firstPlayer, kHumanSeat);
    ASSERT_EQ(dealt.state.trickNumber, 0);

    constexpr SeatRow kNone{kNoBid, kNoBid, kNoBid, kNoBid};
    // Four different bids, so that a copy taken from the wrong neighbour cannot look right.
    constexpr SeatRow kAll{2, 3, 1, 4};
    struct Case {
        const char* why;
        SeatRow bids;
        /// The table had shared them: `handBids` and the copies hold them.
        bool shared;
        /// A file from the earlier table, which does not say whether the cards were seen.
        bool older;
        bool biddingMode;
        ResumePoint point;
        // The bids the seats still hold after the resume; an unfinished round keeps its bids when
        // they were made in turn.
        SeatRow kept;
        int nextBidder;
    };
    using enum ResumePoint;
    // clang-format off
    const Case cases[] = {
        {"the human and the left seat have bid",
         {2, kNoBid, kNoBid, 4},      false, false, true,  bidding, {2, kNoBid, kNoBid, 4}, kTopSeat},
        {"a bid out of turn begins the round again",
         {2, kNoBid, kNoBid, kNoBid}, false, false, true,  bidding, kNone,                  kHumanSeat},
        {"all have bid, and the last bid is shared now",
         kAll,                        false, false, false, play,    kAll,                   Game::kNobody},
        {"an older file, already out of its bidding",
         kAll,                        true,  true,  false, play,    kAll,                   Game::kNobody},
        {"an older file still in its bidding",
         kAll,                        true,  true,  true,  bidding, kNone,                  kHumanSeat},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SavedGameDocument document = dealt;
        document.table.gameIsInBiddingMode = c.biddingMode;
        if (c.older) document.table.handNotShownYet.reset();
        document.state.handBids = c.shared ? c.bids : kNone;
        for (const int seat : kAllSeats) {
            PlayerState& state = document.seats[seat].state;
            state.playerBid = c.bids[seat];
            // Whatever the copies held, they are only made once every bid is in.
            state.partnerBid = c.shared ? c.bids[partnerOf(seat)] : 7;
            // The numbers 7, 8 and 9 occur in no case's bids, so a copy left over from the file
            // would show in the checks below.
            state.nextPlayerBid = c.shared ? c.bids[seatAfter(seat)] : 8;
            state.previousPlayerBid = c.shared ? c.bids[seatBefore(seat)] : 9;
        }

        BlindTable restored(parseSavedGame(printSavedGame(document)).value());
        Game& game = restored.game();
        EXPECT_EQ(game.prepareResume(restored.saved), c.point);
        EXPECT_EQ(game.turnInTrick, -1);
        EXPECT_EQ(game.nextBidder(), c.nextBidder);
        EXPECT_EQ(game.handBids, c.point == play ? c.kept : kNone);
        for (const int seat : kAllSeats) {
            const Player& player = *game.players[seat];
            // The copies appear once play is due. With kAll, seat 0 then sees 1 for its partner, 3
            // for the next seat and 4 for the previous one; in a bidding that goes on they stay
            // empty though playerBid is kept.
            const SeatRow& shown = c.point == play ? c.kept : kNone;
            EXPECT_EQ(player.playerBid, c.kept[seat]) << seat;
            EXPECT_EQ(std::tuple(player.partnerBid, player.nextPlayerBid, player.previousPlayerBid),
                      std::tuple(shown[partnerOf(seat)], shown[seatAfter(seat)], shown[seatBefore(seat)]))
                << seat;
        }
    }
}

TEST_F(SavedGame, ARestoredMatchIsSavedAgainWithTheFlagsItWasRead) {
    const std::string text = midHand();
    const char* const flags[] = {"/bdhhb", "/bdhhbo", "/cardsPlayed/initCounter"};
    // With one flag true at a time, a flag that falls back to a fixed value on restoring, or takes
    // another's, is caught.
    for (const char* set : flags) {
        std::vector<Edit> edits;
        for (const char* flag : flags) edits.emplace_back(flag, flag == set ? "true" : "false");
        BlindTable restored(parseSavedGame(edited(text, edits)).value());
        const std::string again = printSavedGame(restored.save());
        for (const char* flag : flags) EXPECT_EQ(memberAt(again, flag), flag == set ? "true" : "false") << set;
    }
}

TEST_F(SavedGame, AbsentAndLooselyTypedMembersHaveTheirReadings) {
    const std::string text = edited(midHand(), {{"/PassCardsPutBelow", nullptr},
                                                {"/watchSeeLeft", nullptr},
                                                {"/botPlayerPictureIndexes1", nullptr},
                                                {"/do", nullptr},
                                                {"/bdhhbo", "1"},
                                                {"/endendend202", "null"},
                                                {"/playerOrder/0/pt", nullptr},
                                                {"/playerOrder/1/ptl", nullptr},
                                                {"/playerOrder/2/ptl/pli", R"([{"pli1": true, "pli2": 1}])"},
                                                {"/playerOrder/2/ptl/plr2", nullptr},
                                                {"/playerOrder/2/ptl/plr3", R"([{"v": 16}, {}])"},
                                                {"/playerOrder/3/hand/0/so", nullptr},
                                                {"/playerOrder/3/hand/0/vs", "14"},
                                                {"/playerOrder/3/hand/0/m", "1.0"},
                                                {"/playerOrder/3/hand/0/r", "7"},
                                                {"/playerOrder/3/hand/8/m", "2"},
                                                {"/playerOrder/3/hand/9/vs", nullptr},
                                                {"/playerOrder/3/hand/9/m", "true"}});
    const SavedGameDocument document = parseSavedGame(text).value();

    EXPECT_TRUE(document.table.PassCardsPutBelow);
    EXPECT_EQ(document.table.watchSeeLeft, 1);
    // The number 1 is not taken as true for this flag, and pli2 below is read the same way.
    EXPECT_FALSE(document.spadesAnimationShown);
    EXPECT_EQ(document.seats[1].tracking, BotTrackingState{});
    const BotTrackingState& tracking = document.seats[2].tracking.value();
    EXPECT_THAT(tracking.playerSuits[0], testing::ElementsAre(false, true, false, false));
    // The array has one row, so the next seat falls back to kEverySuit, while a suit absent from a
    // given row reads as false.
    EXPECT_EQ(tracking.playerSuits[1], BotTrackingState::kEverySuit);
    EXPECT_THAT(tracking.unplayedValues[kHearts], testing::IsEmpty());
    EXPECT_THAT(tracking.unplayedValues[kSpades], testing::ElementsAre(16, 0));
    const std::vector<Card>& hand = document.seats[kHumanSeat].hand;
    // Without so, the stored vs of 14 is ignored and the card shows its own value. Card 9 below
    // still has so but no vs, and its screen value falls back to the two.
    EXPECT_EQ(hand[0].valueOnScreen, hand[0].value);
    EXPECT_TRUE(hand[0].playable);
    EXPECT_EQ(hand[0].rotation, 7);
    // For m, 1.0 counts as set, while 2 and true do not.
    EXPECT_FALSE(hand[8].playable);
    EXPECT_EQ(hand[9].valueOnScreen, kTwo);
    EXPECT_FALSE(hand[9].playable);
    EXPECT_TRUE(playOutSavedGame(text));

    for (const auto& [saved, read] : {std::pair{"0", 0}, {"5", 1}}) {
        EXPECT_EQ(parseSavedGame(edited(text, {{"/watchSeeLeft", saved}})).value().table.watchSeeLeft, read);
    }
}

TEST_F(SavedGame, PlayGoesOnWithoutAnyMemberThatItCanDoWithout) {
    const std::string text = midHand();
    // These say which cards are where, and how far the match has come.
    const std::set<std::string> needed{"fp",  "rn",  "sn",  "cr",          "rouplayed",   "psa",         "pba",
                                       "pga", "tsa", "tga", "playerOrder", "cardsPlayed", "endendend202"};
    const std::string seat = "/playerOrder/1";
    for (const std::string& object : {std::string(), seat, std::string("/psa/0"), std::string("/pba/0")}) {
        std::istringstream names(memberNames(text, object.c_str()));
        for (std::string name; names >> name;) {
            // The exemption depends on the object: the list above for the root, and the kind and
            // cards for a seat. In the history rows no name is exempt, so each of their members is
            // removed in turn.
            if (object.empty() ? needed.contains(name) : name == "pt" || name == "hand") continue;
            const std::string path = object + "/" + name;
            EXPECT_TRUE(playOutSavedGame(edited(text, {{path.c_str(), nullptr}}))) << path;
        }
    }
}

TEST_F(SavedGame, ADamagedDocumentIsRefusedWithItsReason) {
    // Each edit breaks a rule of the mid-hand document. For example, rn 4 claims three finished
    // tricks where two are stored, sn 3 calls for two score rows where there is one, and a
    // rotation of 1e300 does not fit a float.
    const std::pair<Edit, const char*> cases[] = {
        {{"/endendend202", nullptr}, "not a whole document"},
        {{"/fp", "\"2\""}, "\"fp\" has the wrong form"},
        {{"/cr", "{}"}, "\"cr\" has the wrong form"},
        {{"/cr/0/r", "1e300"}, "\"r\" has the wrong form"},
        {{"/psa/0", "3"}, "\"psa\" has the wrong form"},
        {{"/playerOrder/3", nullptr}, "\"playerOrder\" has the wrong form"},
        {{"/rouplayed/0/rphand/3", nullptr}, "\"rphand\" has the wrong form"},
        {{"/cardsPlayed/allCards/0", nullptr}, "none of the decks"},
        {{"/cardsPlayed/invertDeck/0/v", "13"}, "none of the decks"},
        {{"/playerOrder/1/pt", "3"}, "three bots of one kind"},
        {{"/playerOrder/3/pt", "4"}, "three bots of one kind"},
        {{"/botPlayerPictureIndexes2", "33"}, "avatar"},
        {{"/fp", "4"}, "out of range"},
        {{"/rouplayed/1/rpta", "-1"}, "out of range"},
        {{"/pb2", "15"}, "out of range"},
        {{"/playerOrder/0/ptl/plr3/0/v", "17"}, "a value of a seat"},
        {{"/playerOrder/3/hand/0/so", "4"}, "a value of a card"},
        {{"/cr/0/p", "4"}, "a value of a card"},
        {{"/rn", "4"}, "do not add up"},
        {{"/ps0", "9"}, "do not add up"},
        {{"/playerOrder/2/hand/0", nullptr}, "sizes of its hands"},
        {{"/playerOrder/2/hand/0/v", "16"}, "do not match its deck"},
        {{"/cr/0/s", "7"}, "do not match its deck"},
        {{"/pb0", "-1"}, "without bids"},
        {{"/tsa", "[]"}, "score rows"},
        {{"/sn", "3"}, "score rows"},
    };
    const std::string text = midHand();
    for (const auto& [edit, reason] : cases) {
        // Cleared for each case because the check wants exactly one log line, the one with this
        // reason.
        device.logLines.clear();
        EXPECT_FALSE(parseSavedGame(edited(text, {edit}))) << edit.first;
        EXPECT_THAT(device.logLines, testing::ElementsAre(HasSubstr(reason))) << edit.first;
    }

    // The cards are the same, but a hand has to be stored in its sorted order.
    SavedGameDocument unsorted = parseSavedGame(text).value();
    std::ranges::reverse(unsorted.seats[0].hand);
    EXPECT_FALSE(parseSavedGame(printSavedGame(unsorted)));
    EXPECT_FALSE(parseSavedGame(text.substr(0, text.size() / 2)));
    // A million open brackets nest far deeper than a parser that calls itself for each level could
    // follow; the text has to be refused like any other.
    EXPECT_FALSE(parseSavedGame(std::string(1'000'000, '[')));
}

TEST_F(SavedGame, TheFileHoldsAMatchOnlyWhenItHoldsAWholeDocument) {
    EXPECT_FALSE(hasSavedGame());

    const BlindTable table(enumPlayerType::ruleBased1);
    ASSERT_TRUE(writeSavedGame(table.game().save({.botPictureIndexes = {32, 0, 7}})));
    EXPECT_TRUE(hasSavedGame());
    EXPECT_THAT(readSavedGame().value().table.botPictureIndexes, testing::ElementsAre(32, 0, 7));

    savedGameFile::reset();
    EXPECT_FALSE(hasSavedGame());
    EXPECT_FALSE(readSavedGame());

    // The marker is 19 characters long and is padded with spaces to 100 and then 101. A text of
    // 100 characters is still too short, and the member's value of 0 is accepted although a save
    // writes 1.
    const std::string marker = R"({"endendend202": 0})";
    EXPECT_FALSE(looksLikeSavedGame(marker + std::string(100 - marker.size(), ' ')));
    EXPECT_TRUE(looksLikeSavedGame(marker + std::string(101 - marker.size(), ' ')));
}

}  // namespace
}  // namespace spades::test

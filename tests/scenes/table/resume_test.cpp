#include <filesystem>
#include <set>
#include <span>

#include "scenes/table/table_fixture.h"
#include "services/core/file_storage.h"
#include "support/game/app_ends.h"
#include "support/game/videos.h"

namespace spades::test {
namespace {

/// Every card of the hand so far, in playing order.
std::vector<std::string> playedCards(const SavedGameDocument& document) {
    std::vector<std::string> cards;
    const auto note = [&](const Card& card) { cards.push_back(std::to_string(card.ownerSeat) + card.shorthand()); };
    for (const Round& trick : document.state.rounds) std::ranges::for_each(trick.cards, note);
    std::ranges::for_each(document.currentTrick, note);
    return cards;
}

/// What the file would hold at each frame of a hand at which anything in the match, or the table's phase, has changed.
std::vector<std::string> savesOfAHand(Seated& game, TablePlayer& player) {
    std::vector<std::string> saves;
    std::pair<std::string, Phase> last;
    EXPECT_TRUE(player.playUntil([&] {
        const std::pair now{printSavedGame(game.match().save()), game.table().phase()};
        if (std::exchange(last, now) != now) {
            game.screen().enterBackground();
            saves.push_back(savedGameFile::read());
        }
        return now.second == Phase::betweenHands;
    }));
    return saves;
}

void expectPlayGoesOnFrom(const std::string& text, Seated& game, TablePlayer& player, int leader) {
    const SavedGameDocument saved = parseSavedGame(text).value();
    game.kill();
    ASSERT_TRUE(savedGameFile::write(text));
    game.java.forgetCalls();
    game.start();
    ASSERT_EQ(game.screenName(), "GameSceneTavrin");
    EXPECT_EQ(savedGameFile::read(), "{}");
    const Game& match = game.match();

    if (saved.state.handIsScored()) {
        EXPECT_EQ(match.handCount, saved.state.handCount + 1);
        EXPECT_EQ(match.tricksHistory, saved.state.tricksHistory);
        EXPECT_EQ(match.firstPlayer, seatAfter(leader));
        return;
    }
    for (const int seat : kAllSeats) {
        EXPECT_EQ(match.players.at(seat)->playerBid, saved.seats.at(seat).state.playerBid) << "at once, seat " << seat;
    }

    ASSERT_TRUE(player.playUntil([&] {
        if (player.prompt() == Prompt::card) {
            EXPECT_EQ(player.trick().size(), match.currentTrick.size());
            EXPECT_EQ(player.hand().size(), game.cardsHeld());
        }
        return game.table().phase() == Phase::betweenHands;
    }));
    EXPECT_EQ(match.handLeader, leader);
    EXPECT_EQ(match.handCount, saved.state.handCount);
    expectSoundHand(match);
    EXPECT_EQ(game.eventCount("ROUND_WON") + game.eventCount("ROUND_LOST"), 1);
    if (saved.state.trickNumber > 0) {
        EXPECT_EQ(match.bidsHistory.back(), saved.state.handBids);
    }
    // From the first save on, a bid once made stays made, and the human is not asked again.
    for (const int seat : kAllSeats) {
        const int bid = saved.seats.at(seat).state.playerBid;
        if (bid != kNoBid) {
            EXPECT_EQ(match.bidsHistory.back()[seat], bid) << "seat " << seat;
        }
    }
    if (saved.seats.at(kHumanSeat).state.playerBid != kNoBid) {
        EXPECT_EQ(game.eventCount("PASSCARDS_BUTTON_CLICK"), 0);
    }
    std::vector<std::string> cards = playedCards(match.save());
    cards.resize(playedCards(saved).size());
    EXPECT_EQ(cards, playedCards(saved));
}

TEST(SaveAnywhere, InTheFirstHandOfAPartnership) {
    Seated game({{"game_speed", 7}});
    const std::vector<std::string> saves = savesOfAHand(game, game.player);
    EXPECT_GT(saves.size(), 70);
    for (std::size_t i = 0; i < saves.size() && !HasFailure(); ++i) {
        SCOPED_TRACE(i);
        expectPlayGoesOnFrom(saves[i], game, game.player, kHumanSeat);
    }
}

TEST(SaveAnywhere, InALaterSoloHandWithABlindNil) {
    Seated game({{"game_speed", 7}, {"isSingleMode", 1}, {"trumps", 2}}, {.frameSize = kLandscape, .seed = 3});
    ASSERT_TRUE(game.player.playHand() && game.player.playHand() && game.player.act());
    TablePlayer daredevil(game, {.bid = kBlindNil});
    const std::vector<std::string> saves = savesOfAHand(game, daredevil);
    for (std::size_t i = 0; i < saves.size() && !HasFailure(); ++i) {
        SCOPED_TRACE(i);
        expectPlayGoesOnFrom(saves[i], game, daredevil, kTopSeat);
    }
}

/// A save made during a bidding, and what the table showed then.
struct BiddingSave {
    std::string text;
    SeatRow bids;
    /// The human's cards lay face down, and were never seen before the human bid.
    bool unseen;
};

SeatRow bidsOf(const Game& match) {
    SeatRow bids{};
    for (const int seat : kAllSeats) bids.at(seat) = match.players.at(seat)->playerBid;
    return bids;
}

/// What the file would hold at each frame from now to the first card in which the bids, the cards or the prompt
/// changed.
std::vector<BiddingSave> savesOfABidding(Seated& game, TablePlayer& player, bool unseen) {
    std::vector<BiddingSave> saves;
    std::tuple<std::string, Prompt, bool> last;
    EXPECT_TRUE(player.playUntil([&] {
        if (game.table().phase() == Phase::playing) return true;
        const std::vector<CardNode*> hand = player.hand();
        const std::tuple now{printSavedGame(game.match().save()), player.prompt(),
                             !hand.empty() && hand.front()->isFaceUp()};
        if (std::exchange(last, now) == now) return false;
        const int written = game.eventCount("GAME_SAVE_GAME_ENDED");
        game.screen().enterBackground();
        // Nothing is saved while a video plays.
        if (game.eventCount("GAME_SAVE_GAME_ENDED") > written) {
            saves.push_back({savedGameFile::read(), bidsOf(game.match()), unseen && !std::get<bool>(now)});
        }
        return false;
    }));
    return saves;
}

/// Plays until `done`, and tells whether a blind nil was offered on the way; nothing when play stalled first.
[[nodiscard]] std::optional<bool> offeredOnTheWay(TablePlayer& player, const std::function<bool()>& done) {
    bool offered = false;
    const bool reached = player.playUntil([&] {
        offered = offered || player.prompt() == Prompt::blindNilOffer;
        return done();
    });
    return reached ? std::optional(offered) : std::nullopt;
}

/// Takes up a bidding that had reached `bids` when the app ended, and plays the hand out.
void expectBiddingGoesOn(const SeatRow& bids, bool offerDue, Harness& game, TablePlayer& player) {
    ASSERT_TRUE(game.waitUntil([&] { return player.table() && player.table()->match(); }));
    const Game& match = *player.table()->match();
    EXPECT_EQ(bidsOf(match), bids) << "at once, before anyone bids again";
    EXPECT_EQ(player.hand().front()->isFaceUp(), !offerDue);

    std::vector<int> order;
    const std::optional<bool> offered = offeredOnTheWay(player, [&] {
        for (const int seat : kAllSeats) {
            if (match.players[seat]->playerBid != kNoBid && bids[seat] == kNoBid &&
                std::ranges::count(order, seat) == 0) {
                order.push_back(seat);
            }
        }
        return player.table()->phase() == Phase::betweenHands;
    });
    ASSERT_TRUE(offered.has_value());
    EXPECT_EQ(*offered, offerDue);
    std::vector<int> due;
    for (int turn = 0; turn < kSeats; ++turn) {
        const int seat = seatAfter(match.handLeader, turn);
        if (bids[seat] == kNoBid) due.push_back(seat);
    }
    EXPECT_EQ(order, due) << "the others bid in turn";
    for (const int seat : kAllSeats) {
        if (bids[seat] != kNoBid) {
            EXPECT_EQ(match.bidsHistory.back()[seat], bids[seat]) << seat;
        }
    }
    EXPECT_EQ(game.eventCount("PASSCARDS_BUTTON_CLICK"), bids[kHumanSeat] == kNoBid ? 1 : 0);
    expectSoundHand(match);
    EXPECT_EQ(game.eventCount("ROUND_WON") + game.eventCount("ROUND_LOST"), 1);
}

/// Starts again from the save, and plays the hand out.
void expectBiddingGoesOnFrom(const BiddingSave& save, Seated& game, TablePlayer& player) {
    game.kill();
    ASSERT_TRUE(savedGameFile::write(save.text));
    game.java.forgetCalls();
    game.launch();
    expectBiddingGoesOn(save.bids, save.unseen && save.bids[kHumanSeat] == kNoBid, game, player);
}

// Unseen, the human bids blind nil when offered. Seen, the human looks, deals again, and bids 3 on the new cards.
TEST(SaveWhileBidding, KeepsEveryBidAndOffersBlindNilOnlyOnCardsNotYetSeen) {
    for (const int first : {kHumanSeat, kLeftSeat, kTopSeat, kRightSeat}) {
        for (const bool unseen : {true, false}) {
            SCOPED_TRACE(testing::Message() << "first bidder " << first << (unseen ? ", unseen" : ", seen"));
            Seated game({{"game_speed", 7}, {"losing_score", 2000}});
            setVideos(game, Videos::ready);
            while (game.match().firstPlayer != first) {
                ASSERT_TRUE(game.player.playHand());
                ASSERT_TRUE(game.player.act());
            }
            TablePlayer player(game, {.bid = unseen ? kBlindNil : 3});
            if (!unseen) {
                ASSERT_TRUE(player.playUntil(Prompt::bid));
                game.pressDealAgain();
                finishVideo();
                game.step();
            }

            const std::vector<BiddingSave> saves = savesOfABidding(game, player, unseen);
            std::set<int> bidsMade;
            for (const BiddingSave& save : saves) {
                bidsMade.insert(static_cast<int>(kSeats - std::ranges::count(save.bids, kNoBid)));
            }
            // Before the human's turn, at it, after it, and in the pause after the last bid, wherever there is one.
            EXPECT_THAT(bidsMade, testing::IsSupersetOf({0, 1, 2, 3}));
            if (first != kLeftSeat || unseen) {
                EXPECT_TRUE(bidsMade.contains(kSeats));
            }
            const bool seenBeforeBidding = std::ranges::any_of(
                saves, [](const BiddingSave& save) { return !save.unseen && save.bids[kHumanSeat] == kNoBid; });
            EXPECT_EQ(seenBeforeBidding, !unseen);
            // The table's part says what it showed: a hand being bid on until the human's bid, face down until the
            // cards were turned up, and not yet played.
            for (const BiddingSave& save : saves) {
                const SavedTable table = parseSavedGame(save.text).value().table;
                EXPECT_EQ(table.gameIsInBiddingMode, save.bids[kHumanSeat] == kNoBid);
                EXPECT_EQ(table.handNotShownYet, save.unseen);
                EXPECT_FALSE(table.PassCardsPutBelow);
            }

            for (std::size_t i = 0; i < saves.size() && !HasFailure(); ++i) {
                SCOPED_TRACE(testing::Message() << "save " << i << ", bids " << testing::PrintToString(saves[i].bids));
                expectBiddingGoesOnFrom(saves[i], game, player);
            }
        }
    }
}

TEST(SaveWhileBidding, AFileFromTheEarlierTableIsBidAgainFromTheStart) {
    Seated game;
    TablePlayer player(game, {.bid = 3});
    ASSERT_TRUE(player.playUntil([&] { return game.match().players[kLeftSeat]->playerBid != kNoBid; }));
    game.resumeWith([](SavedGameDocument& saved) {
        saved.table.gameIsInBiddingMode = true;
        saved.table.handNotShownYet.reset();
    });
    EXPECT_THAT(bidsOf(game.match()), testing::Each(kNoBid));
    EXPECT_FALSE(player.hand().front()->isFaceUp());
    EXPECT_EQ(player.prompt(), Prompt::blindNilOffer);
    ASSERT_TRUE(player.playHand());
    expectSoundHand(game.match());
}

// A file that calls the cards unseen after the human has bid on them is none that this table writes. A bid is made on
// cards seen, so they come back face up, are offered blind no more, and the bid stands.
TEST(SaveWhileBidding, CardsAlreadyBidOnComeBackSeenWhateverTheFileSays) {
    const std::pair<const char*, bool (*)(const Seated&)> moments[] = {
        {"the others still bidding",
         [](const Seated& game) { return game.match().players[kHumanSeat]->playerBid != kNoBid; }},
        {"in play", [](const Seated& game) { return game.player.prompt() == Prompt::card; }},
    };
    for (const auto& [moment, reached] : moments) {
        SCOPED_TRACE(moment);
        Seated game({{"game_speed", 7}});
        TablePlayer player(game, {.bid = 3});
        ASSERT_TRUE(player.playUntil([&] { return reached(game); }));
        game.resumeWith([](SavedGameDocument& saved) { saved.table.handNotShownYet = true; });
        ASSERT_EQ(game.screenName(), "GameSceneTavrin");
        EXPECT_TRUE(player.hand().front()->isFaceUp());
        ASSERT_EQ(offeredOnTheWay(player, [&] { return player.prompt() == Prompt::card; }), false);
        for (const CardNode* card : player.hand()) EXPECT_TRUE(card->isFaceUp());
        ASSERT_TRUE(player.playHand());
        EXPECT_EQ(game.match().bidsHistory.back()[kHumanSeat], 3);
    }
}

void killAndLaunch(Harness& game) {
    game.kill();
    game.java.forgetCalls();
    game.launch();
}

/// Saves the match under the blind-nil offer, and comes back: the file says that the cards are still unseen.
void saveUnderTheOffer(Seated& game) {
    ASSERT_TRUE(game.player.playUntil(Prompt::blindNilOffer));
    game.background();
    game.foreground();
    ASSERT_TRUE(readSavedGame().value().table.handNotShownYet.value_or(false));
}

void seeCards(Seated& game) {
    game.tap("seeCardsButton");
}

void beginDealAgainVideo(Seated& game) {
    seeCards(game);
    game.pressDealAgain();
    game.step();
}

/// Takes up the match on the next start, and checks it up to the score table: the cards as they were when the app
/// ended, face up and never offered blind, and the hand played out.
void expectSeenCardsGoOn(Harness& game, TablePlayer& player, const std::function<void()>& end) {
    const SeatRow bids = bidsOf(*player.table()->match());
    const std::vector<std::string> held = humanHand(*player.table()->match());
    end();
    ASSERT_TRUE(game.waitUntil([&] { return player.table() && player.table()->match(); }));
    EXPECT_EQ(humanHand(*player.table()->match()), held);
    expectBiddingGoesOn(bids, false, game, player);
}

// Saved under the offer, the cards seen, a deal-again video begun, the background while it plays, and the end.
TEST(SaveWhileBidding, CardsSeenAfterASaveAreNotOfferedBlindOnceAVideoHasKeptTheNextSaveAway) {
    Seated game({{"game_speed", 7}});
    setVideos(game, Videos::ready);
    ASSERT_NO_FATAL_FAILURE(saveUnderTheOffer(game));
    beginDealAgainVideo(game);
    expectSeenCardsGoOn(game, game.player, [&] {
        const int written = game.eventCount("GAME_SAVE_GAME_ENDED");
        game.background();
        EXPECT_EQ(game.eventCount("GAME_SAVE_GAME_ENDED"), written) << "nothing is saved while a video plays";
        killAndLaunch(game);
    });
}

// Every moment from the look to the first save after it, and every way for the app to end there.
TEST(SaveWhileBidding, CardsSeenAfterASaveComeBackSeenFromAnyEnd) {
    const std::pair<const char*, void (*)(Seated&)> moments[] = {
        {"seen", seeCards},
        {"bid blind nil", [](Seated& game) { game.tap("blindNilButton"); }},
        {"turned",
         [](Seated& game) {
             seeCards(game);
             game.rotate();
         }},
        {"score table",
         [](Seated& game) {
             seeCards(game);
             game.tap("scoreButton");
         }},
        {"settings",
         [](Seated& game) {
             seeCards(game);
             game.tap("settingsButton");
         }},
        {"deal-again video", beginDealAgainVideo},
        {"dealt again",
         [](Seated& game) {
             beginDealAgainVideo(game);
             watchVideo(game);
             game.wait(1);
         }},
    };
    for (const auto& [moment, reach] : moments) {
        for (const AppEnd& end : kEveryAppEnd) {
            SCOPED_TRACE(testing::Message() << moment << ", then " << end.name);
            Seated game({{"game_speed", 7}});
            setVideos(game, Videos::ready);
            ASSERT_NO_FATAL_FAILURE(saveUnderTheOffer(game));
            reach(game);
            expectSeenCardsGoOn(game, game.player, [&] {
                game.java.forgetCalls();
                end.endAndStart(game);
            });
        }
    }
}

TEST(SaveWhileBidding, ASaveThatCannotBeBroughtUpToDateWhenTheCardsAreSeenIsDropped) {
    Seated game;
    ASSERT_NO_FATAL_FAILURE(saveUnderTheOffer(game));
    // The file is replaced by way of a draft beside it.
    const std::string draft = FileOperation::pathOf(savedGameFile::kName) + ".tmp";
    std::filesystem::create_directories(draft + "/in the way");
    seeCards(game);
    EXPECT_FALSE(hasSavedGame());
    std::filesystem::remove_all(draft);
}

// From the frame in which the hand is dealt again to the frame in which its bidding is back, an end of the app brings
// back the new cards, never those that the video paid to be rid of.
TEST(SaveWhileBidding, AHandDealtAgainAfterASaveComesBackFromItsFirstFrame) {
    for (int frame = 0;; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame << " of the new deal");
        ASSERT_LT(frame, 60) << "the new hand's bidding never came";
        Seated game({{"game_speed", 7}});
        setVideos(game, Videos::ready);
        ASSERT_NO_FATAL_FAILURE(saveUnderTheOffer(game));
        beginDealAgainVideo(game);
        const std::vector<std::string> before = humanHand(game.match());
        finishVideo();
        ASSERT_TRUE(game.waitUntil([&] { return humanHand(game.match()) != before; }));
        for (int i = 0; i < frame; ++i) game.step();
        const bool biddingIsBack = game.player.prompt() == Prompt::bid;
        expectSeenCardsGoOn(game, game.player, [&] { killAndLaunch(game); });
        if (biddingIsBack || HasFailure()) break;
    }
}

// A table whose match is not in the file, because it was never saved or because a resume has read it, writes none
// when the cards are turned up: an end of the app then loses the match, as it would at any other moment.
TEST(SaveWhileBidding, TurningTheCardsUpWritesNoMatchWhereTheFileHeldNone) {
    for (const bool resumed : {false, true}) {
        SCOPED_TRACE(resumed ? "resumed under the offer" : "never saved");
        Seated game({{"game_speed", 7}});
        setVideos(game, Videos::ready);
        if (resumed) {
            ASSERT_NO_FATAL_FAILURE(saveUnderTheOffer(game));
            killAndLaunch(game);
            ASSERT_TRUE(game.waitUntil([&] { return game.player.table() && game.player.table()->match(); }));
        }
        ASSERT_TRUE(game.player.playUntil(Prompt::blindNilOffer));
        ASSERT_FALSE(hasSavedGame());
        beginDealAgainVideo(game);
        watchVideo(game);
        ASSERT_TRUE(game.player.playUntil(Prompt::bid));
        EXPECT_FALSE(hasSavedGame());
        game.kill();
        game.start();
        EXPECT_EQ(game.screenName(), "MainMenuScene");
    }
}

// An advertisement whose end the Java layer never reports leaves the table waiting for it, and no save is made after
// it. The cards of the next hand, once seen, replace the earlier save all the same, and with it the cards of a hand
// already played.
TEST(SaveWhileBidding, CardsSeenWhileTheTableStillWaitsForTheEndOfAnAdvertisementComeBackSeen) {
    Seated game({{"game_speed", 7}});
    ASSERT_TRUE(game.player.playUntil(Prompt::card));
    game.background();
    game.foreground();
    game.java.answer("isInterstitialAdAvailable", true);
    ASSERT_TRUE(game.player.playHand());
    ASSERT_EQ(game.eventCount("INTERSTITIAL_AD_SHOWN"), 1);
    ASSERT_TRUE(game.player.playUntil(Prompt::blindNilOffer));
    seeCards(game);
    expectSeenCardsGoOn(game, game.player, [&] {
        const int written = game.eventCount("GAME_SAVE_GAME_ENDED");
        game.background();
        EXPECT_EQ(game.eventCount("GAME_SAVE_GAME_ENDED"), written) << "the table still waits for the advertisement";
        killAndLaunch(game);
    });
}

// The background before the first deal deals and saves the match with its cards unseen; seen later, they stay seen.
TEST(SaveWhileBidding, CardsSeenAfterTheSaveOfAMatchDealtInTheBackgroundComeBackSeen) {
    Harness game;
    game.startOn("BetScene");
    game.settle();
    game.tap("btnPlay");
    TablePlayer player(game);
    ASSERT_TRUE(player.table() && !player.table()->match()) << "the table is still opening";
    game.background();
    ASSERT_TRUE(readSavedGame().value().table.handNotShownYet.value_or(false));
    game.foreground();
    ASSERT_TRUE(player.playUntil(Prompt::blindNilOffer));
    game.tap("seeCardsButton");
    expectSeenCardsGoOn(game, player, [&] { killAndLaunch(game); });
}

/// Plays on to the third hand, whose first two bids are the computer players' and whose last is the third's, and stops
/// once the first of them has bid, with the match saved there and the human's cards unseen. That computer player's
/// pause before its bid leaves the frame in which the cards are turned up to them alone. The table's part of the save
/// differs from a default one in all that it can before the human's bid: the free look is spent, and no computer player
/// has the picture of a default.
void saveBeforeTheCardsAreSeen(Seated& game) {
    ASSERT_TRUE(game.player.playUntil([&] { return game.shows("playedCardsButton"); }));
    game.tap("playedCardsButton");
    game.pressBack();
    while (game.match().firstPlayer != kTopSeat) ASSERT_TRUE(game.player.playHand() && game.player.act());
    ASSERT_TRUE(game.player.playUntil([&] { return game.match().players[kTopSeat]->playerBid != kNoBid; }));
    game.background();
    game.foreground();
    const SavedTable saved = readSavedGame().value().table;
    const SavedTable defaults;
    ASSERT_EQ(saved.handNotShownYet, true);
    ASSERT_NE(saved.watchSeeLeft, defaults.watchSeeLeft);
    for (const int seat : kBotSeats) {
        ASSERT_NE(saved.botPictureIndexes.at(seat), defaults.botPictureIndexes.at(seat)) << "seat " << seat;
    }
}

/// The pictures in the computer players' boxes, seat by seat.
std::vector<std::string> botPicturesShown(const Harness& game) {
    std::vector<std::string> pictures;
    for (const int seat : kBotSeats) {
        engine::Node* avatar = game.find("playerBox" + std::to_string(seat) + "/pbx_sprite");
        if (!avatar) return {};
        for (engine::Node* part : avatar->subtree()) {
            if (const auto* picture = dynamic_cast<const engine::Sprite*>(part)) {
                pictures.push_back(picture->pictureName().name);
            }
        }
    }
    return pictures;
}

/// Plays on until the human's cards are face up, which they must be without a blind nil offered.
void turnUpWithoutAnOffer(Seated& game) {
    ASSERT_EQ(offeredOnTheWay(game.player, [&] { return game.player.hand().front()->isFaceUp(); }), false);
}

/// One way for the human's cards to be turned up, from a save that has them unseen.
struct TurnUp {
    const char* name;
    Seated::Options rules;
    void (*turnUp)(Seated& game);
};

const TurnUp kTurnUpsOnTheOffer[] = {
    {"See Cards",
     {},
     [](Seated& game) {
         ASSERT_TRUE(game.player.playUntil(Prompt::blindNilOffer));
         seeCards(game);
     }},
    {"a blind nil",
     {},
     [](Seated& game) {
         ASSERT_TRUE(game.player.playUntil(Prompt::blindNilOffer));
         game.tap("blindNilButton");
     }},
    {"a deal again",
     {},
     [](Seated& game) {
         ASSERT_TRUE(game.player.playUntil(Prompt::blindNilOffer));
         beginDealAgainVideo(game);
         const std::vector<std::string> before = humanHand(game.match());
         finishVideo();
         ASSERT_TRUE(game.waitUntil([&] { return humanHand(game.match()) != before; }));
     }},
};

/// Rules under which no blind nil is offered: the cards turn up by themselves as the human's turn comes.
const TurnUp kTurnUpsWithoutAnOffer[] = {
    {"blind nil never offered", {{"blindnil", 1}}, turnUpWithoutAnOffer},
    // And not behind, in the third hand of this match.
    {"blind nil only when behind", {{"blindnil", 2}}, turnUpWithoutAnOffer},
    {"mirror bidding", {{"biddingmode", 1}}, turnUpWithoutAnOffer},
};

Seated::Options quickly(Seated::Options rules) {
    rules.emplace_back("game_speed", 7);
    rules.emplace_back("losing_score", 2000);
    return rules;
}

// The save brought up to date as the cards are turned up is a whole one, the table's part too: just what a background
// would write at that moment. Resumed, it shows the computer players as they were.
TEST(SaveWhileBidding, ASaveBroughtUpToDateHoldsAllThatABackgroundThenWouldWrite) {
    for (const std::span<const TurnUp> turnUps : {std::span(kTurnUpsOnTheOffer), std::span(kTurnUpsWithoutAnOffer)}) {
        for (const TurnUp& turnUp : turnUps) {
            SCOPED_TRACE(turnUp.name);
            Seated game(quickly(turnUp.rules));
            setVideos(game, Videos::ready);
            ASSERT_NO_FATAL_FAILURE(saveBeforeTheCardsAreSeen(game));
            ASSERT_NO_FATAL_FAILURE(turnUp.turnUp(game));
            const std::string rewritten = savedGameFile::read();
            const int written = game.eventCount("GAME_SAVE_GAME_ENDED");
            game.background();
            ASSERT_EQ(game.eventCount("GAME_SAVE_GAME_ENDED"), written + 1);
            const std::string fromTheBackground = savedGameFile::read();
            EXPECT_EQ(rewritten, fromTheBackground);
            game.foreground();

            const std::vector<std::string> pictures = botPicturesShown(game);
            ASSERT_EQ(pictures.size(), kBotSeats.size());
            // As a kill without the background would have left it.
            ASSERT_TRUE(savedGameFile::write(rewritten));
            appEnd::kKill.endAndStart(game);
            ASSERT_TRUE(game.waitUntil([&] { return game.player.table() && game.player.table()->match(); }));
            EXPECT_EQ(botPicturesShown(game), pictures);
        }
    }
}

// Where no blind nil is offered, the cards turned up by themselves bring an earlier save up to date as well: whichever
// way the app ends then, the same hand comes back face up, with every bid made so far.
TEST(SaveWhileBidding, CardsTurnedUpWithoutAnOfferComeBackSeenFromAnyEnd) {
    for (const TurnUp& turnUp : kTurnUpsWithoutAnOffer) {
        for (const AppEnd& end : kEveryAppEnd) {
            SCOPED_TRACE(testing::Message() << turnUp.name << ", then " << end.name);
            Seated game(quickly(turnUp.rules));
            ASSERT_NO_FATAL_FAILURE(saveBeforeTheCardsAreSeen(game));
            ASSERT_NO_FATAL_FAILURE(turnUp.turnUp(game));
            expectSeenCardsGoOn(game, game.player, [&] {
                game.java.forgetCalls();
                end.endAndStart(game);
            });
        }
    }
}

TEST(Resume, BringsBackTheSameTableOnceAndForFree) {
    Seated game;
    ASSERT_TRUE(game.player.playHand() && game.playUntilSomeAreGrey());
    const auto look = [&] {
        return std::tuple{game.textOf("playerBox1/pbx_lblName"),
                          game.scoreOf(kLeftSeat),
                          game.textOf("roundNumberLabel"),
                          game.textOf("lblTotalScoreRedTeam"),
                          game.player.playable().size(),
                          game.player.trick().size(),
                          settings().coin.get()};
    };
    const auto before = look();
    game.resumeWith([](SavedGameDocument& saved) { saved.table.watchSeeLeft = 0; });
    EXPECT_EQ(look(), before);
    EXPECT_TRUE(game.shows("watchVideoButton"));
    EXPECT_FALSE(game.shows("playedCardsButton"));
    EXPECT_EQ(game.eventCount("GAME_LOAD_SAVED_GAME_ENDED"), 1);

    game.kill();
    game.start();
    EXPECT_EQ(game.screenName(), "MainMenuScene");
}

TEST(Resume, ADamagedMatchEndsOnTheMainMenu) {
    const std::function<void(SavedGameDocument&)> damages[] = {
        [](SavedGameDocument& saved) { saved.table.botPictureIndexes[1] = kAvatarCount; },
        [](SavedGameDocument& saved) { saved.seats[kLeftSeat].hand.clear(); },
    };
    for (const auto& damage : damages) {
        Seated game;
        game.resumeWith(damage);
        EXPECT_TRUE(game.waitFor("MainMenuScene"));
        EXPECT_EQ(game.eventCount("GAME_LOAD_SAVED_GAME_ERROR_HANDNONE"), 1);
        EXPECT_EQ(savedGameFile::read(), "{}");
    }
}

TEST(Save, FromTheBackgroundIsReportedWithoutTheRoom) {
    Seated game({{"playerXLevel", 7}});
    game.background();
    EXPECT_EQ(game.java.lastEvent("GAME_SAVE_GAME_FROM_ENTERBACKGROUND"), "GAME_EVENT  7");
    EXPECT_EQ(game.java.lastEvent("GAME_SAVE_GAME"), "GAME_EVENT " + Settings::getLevelName(1) + " 7");
}

TEST(Save, IsReportedAsEndedOnlyWhenItWasWritten) {
    Seated game;
    const std::string path = FileOperation::pathOf(savedGameFile::kName);
    std::filesystem::remove(path);
    std::filesystem::create_directories(path + "/in the way");
    game.background();
    EXPECT_EQ(game.eventCount("GAME_SAVE_GAME"), 1);
    EXPECT_EQ(game.eventCount("GAME_SAVE_GAME_ENDED"), 0);

    std::filesystem::remove_all(path);
    game.foreground();
    game.background();
    EXPECT_EQ(game.eventCount("GAME_SAVE_GAME_ENDED"), 1);
}

TEST(Save, LeavesTheFileAloneWhileAResumedTableIsOpening) {
    Seated game;
    game.background();
    const std::string saved = savedGameFile::read();
    game.kill();
    game.launch();
    ASSERT_TRUE(game.waitUntil([&] { return game.player.table() != nullptr; }));
    game.background();
    EXPECT_EQ(game.eventCount("GAME_SAVE_GAME_ROUND_NULL"), 1);
    EXPECT_EQ(savedGameFile::read(), saved);
}

}  // namespace
}  // namespace spades::test

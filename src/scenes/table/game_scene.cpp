#include "scenes/table/game_scene.h"

#include "engine/actions/actions.h"
#include "scenes/table/hand_end.h"
#include "services/nodeutils.h"
#include "services/sheets.h"
#include "services/sound_manager.h"
#include "views/played_cards_layer.h"
#include "views/screen_events.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

namespace {

constexpr float kScoreFontSize = 17;

/// Tells the deal whether this is the player's very first match, and returns that. A player who has won a hand before
/// the mark was kept is no beginner.
bool noteFirstGame() {
    constexpr int kNeverStored = 25000;
    const bool firstTable = keys::first_game.get() == 1;
    if (firstTable) keys::first_game.set(0);
    return settings().isFirstGame = firstTable && keys::NumberOfGamesWon.getOr(kNeverStored) == kNeverStored;
}

}  // namespace

std::unique_ptr<Screen> GameSceneTavrin::createScene(Navigator& navigator) {
    auto table = std::make_unique<GameSceneTavrin>(navigator);
    table->start(false);
    return table;
}

std::unique_ptr<Screen> GameSceneTavrin::createForSavedGame(Navigator& navigator) {
    auto table = std::make_unique<GameSceneTavrin>(navigator);
    table->start(true);
    return table;
}

GameSceneTavrin::GameSceneTavrin(Navigator& navigator)
    : Screen("GameSceneTavrin", navigator), botPictureIndexes_(drawBotPictures(settings().settingAvatar())) {
    keys::PCSC.set(0);
    if (noteFirstGame()) hints_.hintDelay = Hints::kBeginnerDelay;
    if (settings().settingHintMode() == 0) settings().showhint.set(false);
    // Nobody should pay for a table that cannot be shown.
    if (!backdrop_.hasRail()) settings().coin.add(static_cast<float>(settings().bid.get()));
    announce();
    setGameSpeed();
    // Any touch on the open table puts the automatic hints off for a while.
    const auto onTouchBeganHint = [this](Touch&) { return !layers_.layerIsOpen(); };
    const auto onTouchEndedHint = [this](Touch&) { hints_.recordTouchTime(); };
    onTouch({.began = onTouchBeganHint, .ended = onTouchEndedHint});
}

void GameSceneTavrin::start(bool resume) {
    openedForSavedGame_ = resume;
    drawLayout();
    run(act::sequence(act::delay(kLayoutSeconds), act::call([this] { startTheGameOnScreenInit(); })));
}

void GameSceneTavrin::startTheGameOnScreenInit() {
    // Going to the background may have dealt it already.
    if (table_.hasMatch()) return;
    openedForSavedGame_ ? loadSavedGame() : startTheGame(true);
}

TableButtons::Commands GameSceneTavrin::buttonCommands() {
    return {.exit = [this] { dialogs_.ShowConfirmMessage(); },
            .settings = [this] { dialogs_.openSettings(); },
            .score = [this] { scoreTable_.scoreStatistic(); },
            .hint = [this] { hints_.showHint(Hints::Cause::button); },
            .playedCards = [this] { videos_.showAdForPlayedCards(); }};
}

CardInput::Hooks GameSceneTavrin::inputHooks() {
    return {
        .acceptsCard =
            [this] { return play_.awaitsHumanCard() && !layers_.layerIsOpen() && !child(PlayedCardsLayer::kViewName); },
        .play = [this](CardNode& card) { return play_.playHumanCard(card); },
        .touched = [this] { hints_.recordTouchTime(); }};
}

Bidding::Hooks GameSceneTavrin::biddingHooks() {
    return {.humanHasBid = [this] { backdrop_.fadeForPlay(); },
            .handShown = [this] { refreshSavedGame(); },
            .ended = [this] { startPlay(); },
            .dealAgainPressed = [this] { videos_.dealAgainPressed(); }};
}

TableDialogs::Hooks GameSceneTavrin::dialogHooks() {
    return {.exitGame = [this] { exitGame(); }, .setGameSpeed = [this] { setGameSpeed(); }};
}

TableVideos::Hooks GameSceneTavrin::videoHooks() {
    return {.awaitsHumanCard = [this] { return awaitsHumanCard(); },
            .dealCardsAgain = [this] { dealCardsAgain(); },
            .setBusy = [this](bool busy) { tableBusy_ = busy; }};
}

void GameSceneTavrin::announce() {
    ThirdPartyManager::logScreen("Game Screen");
    ThirdPartyManager::sendSourceOfAppLaunch();
    table_.log("GAME_STARTED");
    ThirdPartyManager::logEvent(kGameEvent, "GAME_BET_SCORE", table_.roomLabel(), settings().settingLosingScore());
    if (!backdrop_.hasFelt()) logAction("GAMESCENE_EVENT", "BACKGROUND_LOAD_ERROR", 0);
}

void GameSceneTavrin::setGameSpeed() {
    table_.speed = TableSpeed::of(settings().settingGameSpeed());
}

// Layout

void GameSceneTavrin::requestLayout() {
    if (tableBusy_ || phase_ == Phase::opening) {
        after(1, "applicationHasNewRotation", [this] { applicationHasNewRotation(); });
    } else {
        applicationHasNewRotation();
    }
}

void GameSceneTavrin::applicationHasNewRotation() {
    table_.geometry = {visibleSize()};
    drawLayout();
}

void GameSceneTavrin::drawLayout() {
    backdrop_.layOut();
    buttons_.layOut();
    panels_.layOut();
    if (!table_.hasMatch()) return;

    boxes_.setPlayerBoxesLocations();
    input_.dropSelection();
    hints_.removeGlow();
    fan_.arrangePositionsAfterPlay(true);
    play_.layOut();
    bidding_.layOut();
    scoreTable_.layOut();
    intermission_.layOut();
}

// From hand to hand

void GameSceneTavrin::startTheGame(bool newMatch) {
    table_.log("ROUND_STARTED");
    if (newMatch) {
        table_.spadesDriver.playTheGame(&play_, table_.soloMode);
        for (const int seat : kBotSeats) table_.player(seat).name = botNames.at(botPictureIndexes_.at(seat));
        boxes_.createPlayerBoxes(botPictureIndexes_, heavy(kScoreFontSize));
    } else {
        table_.game().playNewGame(false);
        boxes_.shadeAll();
        boxes_.showScores(false);
    }
    panels_.update();
    phase_ = Phase::dealing;
    bidding_.handDealt();
    fan_.deal(false, [this] { startBidding(); });
}

void GameSceneTavrin::startBidding() {
    phase_ = Phase::bidding;
    bidding_.start();
}

// Those who had bid before the human bid again, on their new cards.
void GameSceneTavrin::dealCardsAgain() {
    bidding_.closePanel();
    table_.game().initNewGame(true, false);
    boxes_.showScores(false);
    fan_.deal(true, [this] { bidding_.start(); });
    refreshSavedGame();
}

void GameSceneTavrin::startPlay() {
    phase_ = Phase::playing;
    play_.start();
}

void GameSceneTavrin::gameEnded() {
    hints_.hintDelay = Hints::kUsualDelay;
    hints_.setWaiting(false);
    const HandResult result = settleHand(table_);
    if (!result.gameOver) {
        phase_ = Phase::betweenHands;
        intermission_.offer();
        scoreTable_.showScore(false);
        return;
    }

    phase_ = Phase::leaving;
    // The table's own sheet stays, for the next match.
    Operations::ImageFileAdd(result.won ? "win.plist" : "lose.plist");
    if (result.won) {
        SoundManager::playSound(SoundNames::applause);
        navigator().openWin(scoreRecord());
    } else {
        navigator().openLose(scoreRecord());
    }
}

ScoreLayer GameSceneTavrin::scoreRecord() const {
    const Game& game = table_.game();
    ScoreLayer record{
        .tricksHistory = game.tricksHistory, .bidsHistory = game.bidsHistory, .botPictureIndexes = botPictureIndexes_};
    for (const int seat : kAllSeats) record.playerNames.at(seat) = table_.player(seat).getName();
    return record;
}

void GameSceneTavrin::exitGame() {
    ThirdPartyManager::logEvent(kGameEvent, "ROUND_EXIT", table_.roomLabel(), playerLevel(),
                                {"", "", "", "", "", "", table_.hasMatch() ? table_.game().dealKind : ""});
    table_.log("GAME_EXIT");
    removeSavedGame();
    setLosingScoreAfterFirstGame();
    playClick();
    leaveForMainMenu();
}

void GameSceneTavrin::leaveForMainMenu() {
    phase_ = Phase::leaving;
    Operations::ImageFileRemove("game-1.plist");
    Operations::ImageFileAdd("main.plist");
    navigator().openMainMenu(true);
}

// Saving and resuming

void GameSceneTavrin::enterBackground() {
    ThirdPartyManager::logEvent(kGameEvent, "GAME_SAVE_GAME_FROM_ENTERBACKGROUND", "", playerLevel());
    // The stake is paid, and the app may not live to see the deal: deal now, so that there is a match to keep. A saved
    // match that is yet to be read stays in its file.
    if (phase_ == Phase::opening && !openedForSavedGame_) startTheGame(true);
    saveGame();
}

void GameSceneTavrin::saveGame() {
    // A match that was given up must not come back, though its table lasts until the next frame.
    if (tableBusy_ || phase_ == Phase::leaving) return;
    table_.log("GAME_SAVE_GAME");
    if (!table_.hasMatch()) {
        table_.log("GAME_SAVE_GAME_ROUND_NULL");
        return;
    }
    if (writeSavedGame(table_.game().save(savedTable()))) table_.log("GAME_SAVE_GAME_ENDED");
}

SavedTable GameSceneTavrin::savedTable() const {
    const bool beforePlay = phase_ == Phase::dealing || phase_ == Phase::bidding;
    return {.gameIsInBiddingMode = beforePlay && table_.player(kHumanSeat).playerBid == kNoBid,
            .handNotShownYet = bidding_.handNotShownYet(),
            .PassCardsPutBelow = !beforePlay,
            .botPictureIndexes = botPictureIndexes_,
            .watchSeeLeft = buttons_.watchSeeLeft};
}

// Called whenever the human's cards are turned up. A save from before would offer them blind again at the next start,
// or bring back the cards of the last deal, and the next save may never come: none is made while a video shows. So
// such a save is brought up to date at once, even under a video, or failing that dropped. A file without a match is
// left alone: nothing in it calls the cards unseen, and a start must not bring back a match that was never saved.
void GameSceneTavrin::refreshSavedGame() {
    if (hasSavedGame() && !writeSavedGame(table_.game().save(savedTable()))) removeSavedGame();
}

void GameSceneTavrin::loadSavedGame() {
    const auto giveUp = [this] {
        table_.log("GAME_LOAD_SAVED_GAME_ERROR_HANDNONE");
        leaveForMainMenu();
    };
    table_.log("GAME_LOAD_SAVED_GAME");
    const std::optional<SavedGameDocument> document = readSavedGame();
    removeSavedGame();
    if (!document) return giveUp();

    botPictureIndexes_ = document->table.botPictureIndexes;
    buttons_.watchSeeLeft = document->table.watchSeeLeft;
    table_.spadesDriver.playTheGame(&play_, *document);
    const ResumePoint point = table_.game().prepareResume(document->table);
    bidding_.restore(point == ResumePoint::bidding && document->table.handNotShownYet.value_or(true));
    boxes_.createPlayerBoxes(botPictureIndexes_, regular(kScoreFontSize));
    panels_.update();
    fan_.printDeck(!bidding_.handNotShownYet());

    switch (point) {
        case ResumePoint::nextHand: return startTheGame(false);
        case ResumePoint::handEnd: return play_.spriteHided();
        case ResumePoint::bidding: startBidding(); break;
        case ResumePoint::play:
            phase_ = Phase::playing;
            fan_.arrangePositionsAfterPlay(true);
            play_.resume();
            break;
    }
    if (play_.botHadNoCard) return giveUp();
    table_.log("GAME_LOAD_SAVED_GAME_ENDED");
}

}  // namespace spades

#pragma once

#include "scenes/table/bidding.h"
#include "scenes/table/card_play.h"
#include "scenes/table/intermission.h"
#include "scenes/table/score_panels.h"
#include "scenes/table/score_table.h"
#include "scenes/table/table_backdrop.h"
#include "scenes/table/table_dialogs.h"
#include "scenes/table/table_videos.h"

namespace spades {

/// The card table: one match, from the first deal to the result screen.
///
/// The scene owns the match and leads it from hand to hand; all else is the work of its members. Nothing runs every
/// frame: each step is started by a touch, by the end of an animation or by a timer.
class GameSceneTavrin final : public Screen {
public:
    enum class Phase {
        /// The table is moving into place, and there is no match yet.
        opening,
        dealing,
        bidding,
        playing,
        /// The hand has been scored, and the score table is up.
        betweenHands,
        /// The next screen is about to take over.
        leaving,
    };

    /// For a new match, whose stake has been taken.
    [[nodiscard]] static std::unique_ptr<Screen> createScene(Navigator& navigator);
    /// For the match in the saved-game file, which is emptied.
    [[nodiscard]] static std::unique_ptr<Screen> createForSavedGame(Navigator& navigator);
    explicit GameSceneTavrin(Navigator& navigator);
    /// Moves the table into place, and then begins a match or resumes the saved one.
    void start(bool resume);

    void enterBackground() override;
    void saveGame();
    /// Gives the match up, and with it the stake.
    void exitGame();
    /// Takes up the stored game speed.
    void setGameSpeed();

    [[nodiscard]] Phase phase() const { return phase_; }
    /// Null while the table is opening.
    [[nodiscard]] const Game* match() const { return table_.spadesDriver.game.get(); }
    [[nodiscard]] bool awaitsHumanCard() const { return play_.awaitsHumanCard(); }

private:
    [[nodiscard]] TableButtons::Commands buttonCommands();
    [[nodiscard]] CardInput::Hooks inputHooks();
    [[nodiscard]] Bidding::Hooks biddingHooks();
    [[nodiscard]] TableDialogs::Hooks dialogHooks();
    [[nodiscard]] TableVideos::Hooks videoHooks();
    void announce();

    void requestLayout() override;
    void applicationHasNewRotation() override;
    void drawLayout();

    void startTheGameOnScreenInit();
    void startTheGame(bool newMatch);
    void loadSavedGame();
    /// What the table keeps of itself in a save.
    [[nodiscard]] SavedTable savedTable() const;
    /// Brings a saved match up to date, if there is one.
    void refreshSavedGame();
    void startBidding();
    void dealCardsAgain();
    void startPlay();
    void gameEnded();
    void leaveForMainMenu();
    [[nodiscard]] ScoreLayer scoreRecord() const;

    Phase phase_ = Phase::opening;
    /// The table was opened for the match in the saved-game file. Asked only while it is opening, and never cleared.
    bool openedForSavedGame_ = false;
    /// A full-screen advertisement is up: nothing is saved, and a new layout waits.
    bool tableBusy_ = false;
    BotPictures botPictureIndexes_{};

    // Those that add nodes as they are made stand in drawing order.
    TableContext table_{*this};
    TableBackdrop backdrop_{table_};
    TableButtons buttons_{table_, buttonCommands()};
    ScorePanels panels_{table_};
    PlayerBoxes boxes_{table_};
    HandFan fan_{table_, [this](CardNode& card) { return input_.addEvents(card); }};
    CardInput input_{table_, fan_, inputHooks()};
    Hints hints_{table_, fan_};
    LayerSwitch layers_{buttons_, hints_, input_};
    Bidding bidding_{table_, boxes_, fan_, hints_, layers_, biddingHooks()};
    CardPlay play_{table_, buttons_, boxes_, fan_, hints_, layers_, [this] { gameEnded(); }};
    ScoreTable scoreTable_{table_, layers_, [this] { return scoreRecord(); }, [this] { startTheGame(false); }};
    Intermission intermission_{table_, [this](bool busy) { tableBusy_ = busy; }};
    TableDialogs dialogs_{table_, layers_, scoreTable_, dialogHooks()};
    TableVideos videos_{table_, buttons_, bidding_, hints_, layers_, intermission_, videoHooks()};
};

}  // namespace spades

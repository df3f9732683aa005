#pragma once

#include <optional>

#include "scenes/rewards/after_match.h"
#include "scenes/rewards/result_view.h"
#include "views/score_layer.h"

namespace spades {

/// The screen that closes a match, which the table has already paid. It shows what the match brought, and leads to the
/// score board, to a new match at the same stake, or to the main menu. The table's sheet stays loaded under its own.
class ResultScene final : public Screen {
public:
    /// Without a `score`, the score button does nothing.
    ResultScene(Navigator& navigator, const Outcome& outcome, std::optional<ScoreLayer> score);

private:
    void drawLayout();
    void applicationHasNewRotation() override { drawLayout(); }
    void touchEnded(const engine::Touch& touch);

    void createScoreLayer();
    void closeScoreLayer();

    void GoToMainMenuScene();
    void GoToGameScene();

    const Outcome& outcome_;
    std::optional<ScoreLayer> scoreLayerObject_;
    InterstitialReport interstitials_;
    ResultView view_;
    engine::Handle<engine::Node> scoreBoard_;
    bool newGameEnabled_ = false;
};

struct WinScene {
    [[nodiscard]] static std::unique_ptr<Screen> createScene(Navigator& navigator, std::optional<ScoreLayer> score) {
        return std::make_unique<ResultScene>(navigator, kWon, std::move(score));
    }
};

struct LoseScene {
    [[nodiscard]] static std::unique_ptr<Screen> createScene(Navigator& navigator, std::optional<ScoreLayer> score) {
        return std::make_unique<ResultScene>(navigator, kLost, std::move(score));
    }
};

}  // namespace spades

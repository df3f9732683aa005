#pragma once

#include "engine/text/label.h"
#include "scenes/rewards/outcome.h"
#include "views/screen.h"

namespace spades {

/// The looks of a result screen: the outcome's animation, the player, what the match brought, and three buttons against
/// which the screen tests its touches. The nodes belong to the screen.
class ResultView {
public:
    /// The picture is null when it is missing.
    struct Plate {
        engine::Node* picture = nullptr;
        engine::Node* caption = nullptr;
    };

    ResultView(Screen& screen, const Outcome& outcome, const std::string& rewardText);

    void layOut() const;
    void dimNewGame() const;

    Plate exit;
    Plate newGame;
    Plate score;

private:
    /// A figure under its heading.
    struct Figure {
        engine::Node* title = nullptr;
        engine::Node* value = nullptr;
    };

    Figure addFigure(const char* titleKey, const char* name, const std::string& value) const;
    Plate addPlate(const char* name, const char* picture, const char* captionKey, engine::Vec2 start) const;
    void addExperienceBar();
    void layOutButtons() const;

    Screen& screen_;
    const Outcome& outcome_;
    engine::Node* background_;
    engine::Node* panel_ = nullptr;
    engine::Node* animation_ = nullptr;
    engine::Node* avatar_ = nullptr;
    engine::Node* avatarFrame_ = nullptr;
    Figure experience_;
    Figure reward_;
    engine::Node* experienceText_ = nullptr;
    engine::Node* experienceBar_ = nullptr;
    engine::Node* scoreArrow_ = nullptr;
};

}  // namespace spades

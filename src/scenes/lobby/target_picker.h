#pragma once

#include <functional>
#include <vector>

#include "engine/ui/button.h"
#include "scenes/lobby/bet_section.h"

namespace spades {

/// The four scores up to which a match can be played, "btnTarget150" and so on, over a line that says what the choice
/// means, "lblTarget".
class TargetPicker final : public BetSection {
public:
    explicit TargetPicker(const std::function<void(int target)>& onChosen);

    /// A target that is none of the four lights no button.
    void show(int target, bool solo);

private:
    struct Option {
        int target;
        /// From the middle of the screen.
        float offset;
        engine::Button* button;
        engine::Label* value;
        engine::Label* caption;
    };

    void layOutContent(float w, float h) override;

    engine::Node* background_;
    engine::Node* title_;
    engine::Node* panel_;
    engine::Label* description_;
    std::vector<Option> options_;
};

}  // namespace spades

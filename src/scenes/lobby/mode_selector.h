#pragma once

#include <optional>

#include "engine/scene/sprite.h"

namespace spades {

/// A choice between partnership and solo for the bet screen. It is built hidden, since the options make that choice,
/// and takes no touch while it is.
class ModeSelector final : public engine::Node {
public:
    ModeSelector();

    void show(bool solo) const;
    void layOut() const;
    /// Whether the touch chooses solo; nothing when it chooses neither.
    [[nodiscard]] std::optional<bool> choiceAt(const engine::Touch& touch) const;

private:
    struct Option {
        engine::Sprite* panel;
        engine::Node* icon;
        engine::Node* caption;
    };

    Option addOption(const char* icon, const char* captionKey);

    engine::Node* panel_;
    engine::Node* title_;
    Option partnership_;
    Option solo_;
};

}  // namespace spades

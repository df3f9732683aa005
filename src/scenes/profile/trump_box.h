#pragma once

#include <array>

#include "engine/scene/sprite.h"
#include "services/core/settings.h"

namespace spades {

/// Shows the top trumps of a variant, highest first.
[[nodiscard]] engine::PictureName trumpsPicture(int variant);
[[nodiscard]] int chosenVariant();

/// The drop-down list of the six trump variants.
class TrumpBox final : public engine::Node {
public:
    /// Of the list itself; the node has a margin round it.
    static constexpr engine::Size kInnerSize{360, 736};

    TrumpBox();

    /// Stores the variant under the touch, if any. Returns whether the touch was on the box.
    bool touchEnded(const engine::Touch& touch);
    /// Marks the stored variant.
    void refresh();

private:
    struct Row {
        engine::Sprite* mark = nullptr;
        /// Blank: it only stretches the row's touch area from side to side.
        Node* label = nullptr;
        Node* picture = nullptr;
    };

    Node* background_;
    std::array<Row, kTrumpVariantCount> rows_;
};

}  // namespace spades

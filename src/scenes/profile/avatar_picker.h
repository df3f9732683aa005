#pragma once

#include "engine/scene/layer.h"

namespace spades {

class VundPickerViewProfileDelegate {
public:
    /// Called at the end of every touch on the strip, even when the choice is the same.
    virtual void pickerViewProfileIndexChanged(int pickerTag, int index) = 0;

protected:
    virtual ~VundPickerViewProfileDelegate() = default;
};

/// A carousel: a strip of items that shrink and fade with their distance from the middle. It is dragged sideways, and
/// glides until one item stands in the middle. It keeps the size that it was made with.
class VundPickerViewProfile final : public engine::ColorLayer {
public:
    explicit VundPickerViewProfile(engine::Size size);

    /// Fills the strip, once, with at least one item. `framed` lays the player's avatar frame over the middle.
    void initOptions(std::vector<std::unique_ptr<Node>> newItems, int selected, bool framed);
    /// Moves the strip, but neither end past the middle; at once when `duration` is 0.
    void dragging(float distance, float duration = 0);

    VundPickerViewProfileDelegate* delegate = nullptr;

private:
    void styleAt(Node& item, float x) const;
    void setFrameOpacity(int opacity);
    void snap();

    std::vector<Node*> items;
    float baseScale = 1;
    float centreX;
    float itemWidth = 0;
    int selectedIndex = 0;
    Node* frameOverlay = nullptr;
};

}  // namespace spades

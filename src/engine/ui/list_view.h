#pragma once

#include "engine/ui/scroll_view.h"

namespace engine {

/// A vertical scroll view that stacks its items from the top, each at its left edge. Items that are out of sight cost
/// nothing to draw, so an item must keep close to its own box.
class ListView : public ScrollView {
public:
    /// `margin` lies between two items.
    explicit ListView(float margin);

    /// Appends an empty item of that size, to be filled by the caller.
    Node* addItem(std::string name, Size size);
    [[nodiscard]] const std::vector<Node*>& items() const { return items_; }

    /// Stacks the items; call it after adding or resizing any, and after resizing the list. Shows the top.
    void layOutItems();

private:
    float margin_;
    std::vector<Node*> items_;
};

}  // namespace engine

/*
 * Stacks items of differing heights in a scroll view and skips drawing those out of sight.
 */
#include "engine/ui/list_view.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

class Item final : public Node {
protected:
    // What it holds may reach out of its box by its own height.
    void drawSubtree(DrawList& list, const Transform& transform, Color tint) override {
        // An item 40 high is still drawn while anything within 40 above or below it is in sight.
        const Rect reach = Rect::around(size().middle(), {size().width, 3 * size().height});
        if (list.isInSight(transform, reach)) Node::drawSubtree(list, transform, tint);
    }
};

}  // namespace

ListView::ListView(float margin) : ScrollView(Direction::vertical), margin_(margin) {}

Node* ListView::addItem(std::string name, Size size) {
    return items_.emplace_back(content().add(std::make_unique<Item>(), {.name = std::move(name), .size = size}));
}

void ListView::layOutItems() {
    // Starts one margin short, as margins lie only between items: three of 50 with margin 10 give
    // 170.
    float height = items_.empty() ? 0 : -margin_;
    for (const Node* item : items_) height += item->size().height + margin_;
    setContentSize({size().width, height});

    // Heights count upwards, so those three stand at 120, 60 and 0.
    float top = content().size().height;
    for (Node* item : items_) {
        item->setPosition({0, top - item->size().height});
        top -= item->size().height + margin_;
    }
}

}  // namespace engine

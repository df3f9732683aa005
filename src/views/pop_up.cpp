#include "views/pop_up.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;

PopUp::PopUp(std::string title, std::string text, std::vector<std::string> entries, Callback callback)
    : DialogNode(std::move(callback)), title_(std::move(title)), text_(std::move(text)) {
    for (std::string& entry : entries) {
        if (!entry.starts_with('#')) {
            captions_.push_back(std::move(entry));
        } else if (!link_) {
            link_ = entry.substr(1);
        }
    }
    initGUI();
}

bool PopUp::isWideScreen() {
    const Size visible = visibleSize();
    return static_cast<double>(visible.width) / visible.height >= 0.65;
}

// From the panel's bottom up: the buttons, the link, the text and the title, with a gap of 30 round each.
void PopUp::initGUI() {
    constexpr Size kButton{149.5, 53.5};
    constexpr float kGap = 30;
    const float width = (isWideScreen() ? 0.6f : 0.8f) * size().width;
    const int count = static_cast<int>(captions_.size());

    add(colorLayer(kBlack.withAlpha(190)), {.size = size()});
    Node* panel = add(node(), {.name = "panel", .anchor = anchor::kMiddle, .at = size().middle()});
    Node* backing = panel->add(sprite(frame("popup_sm.png")), {.anchor = anchor::kBottomLeft, .at = {-3, -3}});
    Label* title = panel->add(label(title_, centered(heavy(24))), {.name = "titleLabel"});
    Label* text = panel->add(label(text_, centered(heavy(18))), {.name = "textLabel"});
    title->setLineWidth(width);
    text->setLineWidth(width - 15);

    // The buttons' row and the link's are as high as the buttons as drawn: the picture's own height follows the
    // content scale chosen at launch, and would leave an empty band.
    const float rowHeight = kButton.height;

    for (int i = 0; i < count; ++i) {
        auto choice =
            button(frame(i == 0 && link_ ? "button.png" : "green_button.png"), [this, i] { buttonClicked(i); });
        const Vec2 middle{(i + 0.5f) * width / count, kGap + rowHeight / 2};
        panel->add(std::move(choice), {.name = "button" + std::to_string(i), .at = middle, .scaledTo = kButton});
        panel->add(label(captions_[i], centered(heavy(18))), {.at = middle});
    }

    float top = kGap + rowHeight;
    if (link_) {
        top += rowHeight + 20;
        auto caption = label(*link_, centered(heavy(18, {155, 197, 201})));
        caption->setLineWidth(width);
        panel->add(button(std::move(caption), [this, count] { buttonClicked(count); }),
                   {.name = "link", .anchor = anchor::kTop, .at = {width / 2, top}});
    }
    for (Label* block : {text, title}) {
        block->setPosition({width / 2, top + kGap + block->size().height / 2});
        top += kGap + block->size().height;
    }

    panel->setSize({width, top + kGap});
    if (backing) backing->scaleTo({width + 10, top + kGap + 10});
    panelArea_ = panel->bounds();
    buttonRow_ = {panelArea_.origin + Vec2{0, kGap}, {width, rowHeight}};
}

// The band under the buttons is cut into as many columns as there are buttons, the link's included, so that a finger
// beside the image buttons still picks the one nearest in its column.
void PopUp::released(Vec2 location) {
    const int count = static_cast<int>(captions_.size()) + (link_ ? 1 : 0);
    if (!panelArea_.contains(location)) {
        buttonClicked(0);
    } else if (count > 0 && buttonRow_.contains(location)) {
        const int column = static_cast<int>((location.x - buttonRow_.left()) / buttonRow_.size.width * count);
        buttonClicked(std::min(column, count - 1));
    }
}

}  // namespace spades

#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "engine/text/label.h"

namespace spades {

/// A framed message over one button or two. It only reports the press: the sound, the shade round it and the closing
/// are its owner's.
class ConfirmBox final : public engine::Layer {
public:
    struct Choice {
        /// The button's node name is "btn" and this, the caption's "lbl" and this.
        std::string name;
        const char* picture;
        const char* captionKey;
        std::function<void()> onTap;
    };
    struct Style {
        float captionSize = 30;
        /// Leaves room for small print under the buttons.
        bool tall = false;
        /// After a change of size it comes back from the screen's lower-left corner, rather than from where it was.
        bool entersFromCorner = false;
    };

    /// "No" and "yes", or with an empty `onCancel` one "OK"; it enters from the corner.
    ConfirmBox(const std::string& message, std::function<void()> onOk, std::function<void()> onCancel);
    /// With one or two `choices`, from left to right.
    ConfirmBox(const std::string& message, std::vector<Choice> choices, const Style& style);

    /// Puts it in the middle of a screen of that size.
    void layOut(engine::Size screen, bool animated);
    /// Where `layOut` puts a box's lower-left corner.
    [[nodiscard]] static engine::Vec2 cornerOn(engine::Size screen, bool tall);
    /// The middle of a button's lower edge, in the box as last laid out.
    [[nodiscard]] engine::Vec2 buttonPlace(std::size_t index) const;

private:
    struct Captioned {
        engine::Node* button;
        engine::Node* caption;
    };

    bool tall_;
    bool entersFromCorner_;
    engine::Node* panel_;
    engine::Node* textPanel_;
    engine::Label* message_;
    std::vector<Captioned> buttons_;
};

}  // namespace spades

#pragma once

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace engine {

/// UTF-8 text, kerned and sharp at the screen's density, anchored at its middle. Its size is that of its lines unless a
/// box fixes it, and is always up to date. The style's colour becomes the node's. Without its font it shows nothing.
class Label : public Node {
public:
    Label(std::string text, TextStyle style);
    ~Label() override;

    [[nodiscard]] const std::string& text() const;
    void setText(std::string text);
    [[nodiscard]] float fontSize() const;
    void setFontSize(float size);

    /// Fixes the width, at which lines then wrap, and the height; 0 leaves either free.
    void setBox(Size box);
    /// The same as a box of that width and a free height.
    void setLineWidth(float width) { setBox({width, 0}); }
    /// The same as a box of that size.
    void setSize(Size size) override { setBox(size); }
    /// 0 for an empty text.
    [[nodiscard]] int lineCount() const;

    void setOutline(Color color, float width);
    void setShadow(Color color, Vec2 offset);
    void setGlow(Color color);

    /// Scales character `index` about its own middle, without moving the others. A space or an index beyond the text
    /// has no letter, and is passed over. A new text puts every letter back to 1.
    void setLetterScale(int index, float scale);
    [[nodiscard]] float letterScale(int index) const;

    /// Where a cursor before character `index` stands, from the label's left edge.
    [[nodiscard]] float cursorOffset(int index) const;

protected:
    void draw(DrawList& list, const Transform& transform, Color tint) override;

private:
    void layOutAgain();

    struct State;
    std::unique_ptr<State> state_;
};

[[nodiscard]] inline std::unique_ptr<Label> label(std::string text, TextStyle style) {
    return std::make_unique<Label>(std::move(text), std::move(style));
}

}  // namespace engine

#pragma once

#include "engine/scene/held_picture.h"
#include "engine/text/label.h"
#include "engine/ui/widget.h"

namespace engine {

/// A picture or a title that shows when it is pressed. It is as large as its picture, or without one as its title.
class Button : public Widget {
public:
    Button();

    /// A missing picture changes nothing and gives false.
    bool setPicture(const PictureName& name);
    [[nodiscard]] const PictureName& pictureName() const { return picture_.name(); }
    Label* setTitle(std::unique_ptr<Label> title);
    void setSize(Size size) override;

protected:
    void childResized(const Node& child) override;
    void showPressed(bool pressed) override;
    void animate(float seconds) override;
    void drawSubtree(DrawList& list, const Transform& transform, Color tint) override;
    void draw(DrawList& list, const Transform& transform, Color tint) override;

private:
    HeldPicture picture_;
    Handle<Label> title_;
    /// From 0 to 1, fully pressed. It changes only how the button is drawn.
    float depth_ = 0;
};

/// Null when there is no such picture.
[[nodiscard]] std::unique_ptr<Button> button(const PictureName& picture, std::function<void()> onTap);
[[nodiscard]] std::unique_ptr<Button> button(std::unique_ptr<Label> title, std::function<void()> onTap);

}  // namespace engine

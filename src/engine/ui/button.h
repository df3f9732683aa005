#pragma once

#include "engine/render/picture.h"
#include "engine/text/label.h"
#include "engine/ui/widget.h"

namespace engine {

/// A picture or a title that shows when it is pressed. It is as large as its picture, or without one as its title.
class Button : public Widget {
public:
    /// A missing picture changes nothing and gives false.
    bool setPicture(const PictureName& name);
    [[nodiscard]] const PictureName& pictureName() const;
    Label* setTitle(std::unique_ptr<Label> title);
};

/// Null when there is no such picture.
[[nodiscard]] std::unique_ptr<Button> button(const PictureName& picture, std::function<void()> onTap);
[[nodiscard]] std::unique_ptr<Button> button(std::unique_ptr<Label> title, std::function<void()> onTap);

}  // namespace engine

#pragma once

#include "engine/core/color.h"
#include "engine/render/picture.h"

namespace engine {

class DrawList;

/// A picture that a node shows, or none. Holding it keeps it in use, whatever becomes of its sheet.
class HeldPicture {
public:
    /// A missing picture changes nothing and gives false.
    bool load(const PictureName& name);

    [[nodiscard]] const Picture* get() const { return picture_.get(); }
    [[nodiscard]] const PictureName& name() const { return name_; }
    /// In points, at the content scale under which it was loaded.
    [[nodiscard]] Size size() const { return size_; }

    void draw(DrawList& list, const Transform& transform, const Rect& rect, Color tint) const;

private:
    std::shared_ptr<const Picture> picture_;
    PictureName name_;
    Size size_;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/color.h"

namespace engine {

enum class Align { left, center, right };
enum class VerticalAlign { top, middle, bottom };

struct TextStyle {
    /// A font file, found through the search paths.
    std::string font;
    /// The em, in points.
    float size = 20;
    Color color = kWhite;
    /// Of each line within the label's width.
    Align align = Align::left;
    /// Of the lines within a fixed height.
    VerticalAlign verticalAlign = VerticalAlign::top;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/text/text_style.h"

namespace engine {

class Font;

/// Where everything of a text goes, in points from the lower-left corner of its box.
struct TextLayout {
    struct Letter {
        std::uint32_t glyph = 0;
        /// Of its character in the text.
        int index = 0;
        /// On the baseline.
        Vec2 origin;
        float advance = 0;
    };

    struct Line {
        Rect area;
        /// Its letters are those from `first` up to `end`.
        std::size_t first = 0;
        std::size_t end = 0;
    };

    Size size;
    std::vector<Line> lines;
    /// White space has none.
    std::vector<Letter> letters;
    /// The x of a cursor before each character, and after the last.
    std::vector<float> cursors{0};
};

/// Lines end at a line feed and, in a `box` with a width, after the last word that fits; a word too wide for any line
/// is broken between characters. Nothing is ever left out: what does not fit sticks out of the box. Bytes that are not
/// UTF-8 become replacement characters.
[[nodiscard]] TextLayout layOut(std::string_view text, Font& font, const TextStyle& style, Size box);

}  // namespace engine

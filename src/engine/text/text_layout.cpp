#include "engine/text/text_layout.h"

#include <utf8.h>

#include <algorithm>
#include <span>

#include "engine/text/font.h"

namespace engine {
namespace {

/// So that a text fits a box of its own measured width.
constexpr float kSlack = 0.01f;

/// A run of characters that makes one line.
struct Run {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;
};

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (const char* at = text.data(); at != text.data() + text.size();) {
        try {
            characters += static_cast<char32_t>(utf8::next(at, text.data() + text.size()));
        } catch (const utf8::exception&) {
            characters += U'\uFFFD';
            ++at;
        }
    }
    std::ranges::replace(characters, U'\t', U' ');
    return characters;
}

bool isControl(char32_t character) {
    return character < U' ';
}

/// The first line of what follows `first`. Spaces at which it wraps belong to it, but add nothing to its width.
Run nextLine(std::u32string_view text, std::span<const float> advances, std::size_t first, float limit) {
    Run upToWord;
    float width = 0;
    float inked = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (text[i] == U'\n') return {first, i + 1, inked};
        if (text[i] != U' ' && advances[i] > 0) {
            if (inked > 0 && (text[i - 1] == U' ' || text[i - 1] == U'-')) upToWord = {first, i, inked};
            if (limit > 0 && inked > 0 && width + advances[i] > limit + kSlack) {
                return upToWord.end > 0 ? upToWord : Run{first, i, inked};
            }
            inked = width + advances[i];
        }
        width += advances[i];
    }
    // Spaces at the very end count, as far as they fit: a cursor stands after them.
    return {first, text.size(), limit > 0 ? std::max(inked, std::min(width, limit)) : width};
}

std::vector<Run> breakLines(std::u32string_view text, std::span<const float> advances, float limit) {
    std::vector<Run> runs;
    for (std::size_t at = 0; at < text.size(); at = runs.back().end)
        runs.push_back(nextLine(text, advances, at, limit));
    if (text.ends_with(U'\n')) runs.push_back({text.size(), text.size()});
    return runs;
}

/// The part of the spare room that goes before the text. Both kinds of alignment count 0, 1, 2 from start to end.
float shareBefore(auto alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout layOut(std::string_view text, Font& font, const TextStyle& style, Size box) {
    const std::u32string characters = decode(text);
    std::vector<ShapedGlyph> glyphs = font.shape(characters);
    std::erase_if(glyphs, [&](const ShapedGlyph& glyph) { return isControl(characters[glyph.index]); });
    std::vector<float> advances(characters.size());
    for (const ShapedGlyph& glyph : glyphs) advances[glyph.index] += glyph.advance * style.size;

    const std::vector<Run> runs = breakLines(characters, advances, box.width);
    const float lineHeight = font.lineHeight() * style.size;
    const float height = lineHeight * static_cast<float>(runs.size());
    const float width = runs.empty() ? 0 : std::ranges::max(runs, {}, &Run::width).width;

    TextLayout layout{.size = {box.width > 0 ? box.width : width, box.height > 0 ? box.height : height}};
    layout.cursors.assign(characters.size() + 1, layout.size.width * shareBefore(style.align));
    float top = layout.size.height - (layout.size.height - height) * shareBefore(style.verticalAlign);
    auto glyph = glyphs.begin();
    for (const Run& run : runs) {
        const float left = (layout.size.width - run.width) * shareBefore(style.align);
        layout.cursors[run.first] = left;
        for (std::size_t i = run.first; i < run.end; ++i) layout.cursors[i + 1] = layout.cursors[i] + advances[i];

        const std::size_t firstLetter = layout.letters.size();
        Vec2 pen{left, top - font.ascent() * style.size};
        for (; glyph != glyphs.end() && static_cast<std::size_t>(glyph->index) < run.end; ++glyph) {
            const float advance = glyph->advance * style.size;
            if (characters[glyph->index] != U' ') {
                layout.letters.push_back({glyph->glyph, glyph->index, pen + glyph->offset * style.size, advance});
            }
            pen.x += advance;
        }
        top -= lineHeight;
        layout.lines.push_back({{{left, top}, {run.width, lineHeight}}, firstLetter, layout.letters.size()});
    }
    return layout;
}

}  // namespace engine

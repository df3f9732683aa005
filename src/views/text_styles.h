#pragma once

#include "engine/text/text_style.h"

namespace spades {

inline constexpr const char* kHeavyFont = "fonts/Lato-Black.woff";
inline constexpr const char* kRegularFont = "fonts/Lato-Regular.woff";

/// The colours of captions, of headings and of small print.
inline constexpr engine::Color kCream{254, 244, 219};
inline constexpr engine::Color kPeach{251, 196, 157};
inline constexpr engine::Color kTan{229, 175, 137};
inline constexpr engine::Color kGrey{166, 166, 166};
/// Of a title over a list.
inline constexpr engine::Color kTitleGrey{195, 178, 156};
/// Of the words on a gift or a reward.
inline constexpr engine::Color kPaleGold{255, 255, 191};

[[nodiscard]] inline engine::TextStyle heavy(float size, engine::Color color = engine::kWhite) {
    return {kHeavyFont, size, color};
}

[[nodiscard]] inline engine::TextStyle regular(float size, engine::Color color = engine::kWhite) {
    return {kRegularFont, size, color};
}

/// With its lines centred both ways.
[[nodiscard]] inline engine::TextStyle centered(engine::TextStyle style) {
    style.align = engine::Align::center;
    style.verticalAlign = engine::VerticalAlign::middle;
    return style;
}

}  // namespace spades

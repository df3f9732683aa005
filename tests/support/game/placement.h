#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "services/core/localization.h"
#include "support/stage/stage_driver.h"

namespace spades::test {

/// Where a node is drawn, in points of the visible area: the point of its drawn rectangle at `anchor` (its middle
/// unless said otherwise), and its drawn width and height where they are given.
struct Spot {
    engine::Vec2 at;
    std::optional<float> width = std::nullopt;
    std::optional<float> height = std::nullopt;
    engine::Vec2 anchor{0.5f, 0.5f};
};

inline void expectDrawnAt(const engine::Node* node, const Spot& spot, const std::string& what) {
    ASSERT_NE(node, nullptr) << what;
    constexpr float kTolerance = 0.05f;
    const engine::Rect drawn = StageDriver::screenBounds(*node);
    const engine::Vec2 point{drawn.left() + spot.anchor.x * drawn.size.width,
                             drawn.bottom() + spot.anchor.y * drawn.size.height};
    EXPECT_NEAR(point.x, spot.at.x, kTolerance) << what;
    EXPECT_NEAR(point.y, spot.at.y, kTolerance) << what;
    if (spot.width) {
        EXPECT_NEAR(drawn.size.width, *spot.width, kTolerance) << what << " width";
    }
    if (spot.height) {
        EXPECT_NEAR(drawn.size.height, *spot.height, kTolerance) << what << " height";
    }
}

inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottomMiddle{0.5f, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};
inline constexpr engine::Vec2 kTopMiddle{0.5f, 1};
inline constexpr engine::Vec2 kMiddleRight{1, 0.5f};

/// The bar along the bottom of the room list and the bet screen: its panel, and the profile and options buttons with
/// their captions, on a screen `w` wide.
inline void expectBottomBar(const StageDriver& screen, float w, bool landscape, const std::string& what) {
    expectDrawnAt(screen.find("bottomPanel"), {.at = {-20, -20}, .width = w + 40, .height = 130, .anchor = kBottomLeft},
                  what + "bottom panel");
    const float profileX = w - (landscape ? 145.8f : 135.8f);
    expectDrawnAt(screen.find("btnProfile"), {{profileX, 56}, 60, 60}, what + "profile button");
    expectDrawnAt(screen.find("btnSettings"), {{w - 57.6f, 56}, 60, 60}, what + "options button");
    expectDrawnAt(screen.findText(localize("MM_PROFILE_SMALL")), {.at = {profileX - 2, 1}, .anchor = kBottomMiddle},
                  what + "profile caption");
    expectDrawnAt(screen.findText(localize("MM_SETTINGS_SMALL")), {.at = {w - 57.6f, 1}, .anchor = kBottomMiddle},
                  what + "options caption");
}

/// Frames, in pixels, whose visible areas are 540 x 960 and 960 x 540, then a squat and a tall one in both
/// orientations: 720 x 960 and 540 x 1170 points.
inline constexpr engine::Size kLayoutFrames[] = {{540, 960}, {960, 540},   {720, 960},
                                                 {960, 720}, {1080, 2340}, {2340, 1080}};

}  // namespace spades::test

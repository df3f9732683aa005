#pragma once

#include <filesystem>
#include <fstream>

#include "engine/render/draw_list.h"
#include "engine/render/picture_cache.h"
#include "engine/render/viewport.h"
#include "engine/scene/sprite.h"
#include "support/stage/scene_test.h"

namespace engine {

inline void PrintTo(Color color, std::ostream* out) {
    *out << '(' << +color.r << ' ' << +color.g << ' ' << +color.b << ' ' << +color.a << ')';
}

namespace test {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

MATCHER_P(IsAbout, color, "") {
    return std::abs(arg.r - color.r) <= 3 && std::abs(arg.g - color.g) <= 3 && std::abs(arg.b - color.b) <= 3;
}

/// An empty scene of 200 x 200 points and pixels, and a folder on the search paths for files that the test makes.
class DrawingFixture : public spades::test::SceneTest {
protected:
    DrawingFixture() {
        const auto own = std::filesystem::relative(device.dataFolder(), spades::test::TestDevice::resourceRoot());
        platform().files.setSearchPaths({own.string() + '/', "res/1x/", "res/"});
        viewport().setFrameSize({200, 200});
        viewport().setDesignSize({200, 200});
    }

    void writeFile(const std::string& name, std::string_view text) const {
        std::ofstream(device.dataFolder() + name) << text;
    }

    /// `paint` gives the colour at x and y from the top-left corner.
    void writePicture(const std::string& name, int width, int height,
                      const std::function<Color(int, int)>& paint) const {
        Screenshot picture{width, height};
        for (int i = 0; i < width * height; ++i) picture.pixels.push_back(paint(i % width, i / width));
        ASSERT_TRUE(picture.savePng(device.dataFolder() + name));
    }

    void writePicture(const std::string& name, int side, Color color) const {
        writePicture(name, side, side, [&](int, int) { return color; });
    }

    /// Draws a frame for `pixel` and `count` to look at.
    void look() { shot = screenshot(); }
    /// Counted from the lower-left corner.
    [[nodiscard]] Color pixel(int x, int y) const { return shot.at(x, shot.height - 1 - y); }
    [[nodiscard]] long count(const std::function<bool(Color)>& wanted) const {
        return std::ranges::count_if(shot.pixels, wanted);
    }
    [[nodiscard]] long count(Color color) const { return std::ranges::count(shot.pixels, color); }

    Screenshot shot;
};

}  // namespace test
}  // namespace engine

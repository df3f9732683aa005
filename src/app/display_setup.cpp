/*
 * Turns the frame's size in pixels into a design size in points, a set of pictures, a content
 * scale and the folders to search. The first three rest on one comparison of the frame's
 * proportions with the plain design size, so the side that keeps its plain length also picks the
 * pictures.
 */
#include "app/display_setup.h"

namespace spades {
namespace {

using engine::Size;

constexpr ResourceSet kSmallSet{{540, 960}, "res/1x/"};
constexpr ResourceSet kMediumSet{{810, 1440}, "res/2x/"};
constexpr ResourceSet kLargeSet{{1080, 1920}, "res/3x/"};

Size plainDesignSize(Size frameSize) {
    return frameSize.isLandscape() ? Size{960, 540} : Size{540, 960};
}

// Cross-multiplied in double precision, where it is exact for any screen.
bool isAtLeastAsWide(Size frameSize, Size design) {
    return double{frameSize.width} * design.height >= double{design.width} * frameSize.height;
}

}  // namespace

Size designSizeFor(Size frameSize) {
    const Size design = plainDesignSize(frameSize);
    if (isAtLeastAsWide(frameSize, design))
        return {double{design.height} * frameSize.width / frameSize.height, design.height};
    // A 1080 x 2400 frame is narrower than 540 x 960, so the width stays 540 and the height
    // becomes 540 * 2400 / 1080 = 1200.
    return {design.width, double{design.width} * frameSize.height / frameSize.width};
}

const ResourceSet& resourceSetFor(Size frameSize) {
    const auto side = isAtLeastAsWide(frameSize, plainDesignSize(frameSize)) ? &Size::height : &Size::width;
    // Where the width decides, exactly 810 still takes the medium set and 811 the large one.
    if (frameSize.*side > kMediumSet.targetSize.*side) return kLargeSet;
    return frameSize.*side > kSmallSet.targetSize.*side ? kMediumSet : kSmallSet;
}

float contentScaleFor(Size frameSize) {
    return resourceSetFor(frameSize).targetSize.width / designSizeFor(frameSize).width;
}

std::vector<std::string> searchPathsFor(const ResourceSet& set) {
    return {set.folder, "res/",        "res/backgrounds/", "res/maca_kizi/", "res/maca/",
            "res/new/", "res/new/v1/", "res/youwin/",      "res/youlose/"};
}

}  // namespace spades

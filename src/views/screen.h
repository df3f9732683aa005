#pragma once

#include <limits>

#include "engine/render/viewport.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "views/navigator.h"

namespace spades {

/// The z of whatever lies over everything else on a screen.
inline constexpr int kTopmostZ = std::numeric_limits<int>::max();

/// A child of a screen that lays itself out again after a change of size, without the screen's help.
class FollowsScreenSize {
public:
    virtual ~FollowsScreenSize() = default;
    virtual void resize() = 0;
};

/// The base of every screen; its node name is its class's. The application keeps the design size at the device's
/// proportions, so the visible area always starts at (0, 0) and layouts need only `engine::visibleSize()`.
class Screen : public engine::Scene {
public:
    /// Has the open overlays, and then the screen, lay themselves out again.
    void screenSizeChanged();

    /// Away from the table no match is in progress, so by default the saved one is forgotten, unless the start-up could
    /// not read it.
    virtual void enterBackground();
    virtual void enterForeground() {}

    [[nodiscard]] Navigator& navigator() const { return navigator_; }

protected:
    Screen(std::string name, Navigator& navigator);
    /// Also gives the analytics the screen's `reportedName`, ahead of any event of its members.
    Screen(std::string name, Navigator& navigator, const char* reportedName);

    /// Lays the screen out for the present visible size.
    virtual void applicationHasNewRotation() = 0;
    /// For a screen that cannot always do that at once.
    virtual void requestLayout() { applicationHasNewRotation(); }

    /// Adds that image file over the whole screen. Without it, reports "BACKGROUND_LOAD_ERROR" under the analytics
    /// `category` and returns null.
    engine::Sprite* addBackground(const std::string& fileName, const std::string& category, int eventValue = 0);

private:
    Navigator& navigator_;
};

/// The size at which a background, keeping its proportions, spans the screen's longer side.
[[nodiscard]] engine::Size coveringSize(const engine::Node& background);

/// Whether the touch is in the node's content box, visible or not. A node that was never made is never hit.
[[nodiscard]] inline bool hits(const engine::Node* node, const engine::Touch& touch) {
    return node && node->contains(touch.location);
}

}  // namespace spades

/*
 * Keeps a cross at a fixed distance from the top right corner, and offers the usual way back to
 * the main menu.
 */
#include "views/close_button.h"

#include "services/nodeutils.h"
#include "services/sheets.h"
#include "services/sound_manager.h"

namespace spades {

using namespace engine;

// `place` reads `style_`, which therefore has to be declared before `sprite_`.
CloseButton::CloseButton(Node& screen, const Style& style)
    : style_(style),
      sprite_(screen.add(sprite(frame("close_button.png")),
                         {.name = "btnClose", .at = place(), .scaledTo = {style.side, style.side}})) {}

void CloseButton::layOut() {
    glide(sprite_, place(), {style_.side, style_.side});
}

// On a screen of 1136 by 640, `kLarge` gives {1092.8, 592}.
Vec2 CloseButton::place() const {
    return Vec2{visibleSize().width, visibleSize().height} - style_.inset;
}

void leaveForMainMenu(const Screen& screen, const char* sheet) {
    playClick();
    if (sheet) Operations::ImageFileRemove(sheet);
    Operations::ImageFileAdd("main.plist");
    screen.navigator().openMainMenu(false);
}

}  // namespace spades

/*
 * Puts a panel, two shortcut buttons with captions and the player bar on a screen, and leads from
 * there to the profile or the options. The constructor creates the nodes, with the buttons below
 * the screen's edge, and `layOut` brings them into place. Both ways out go through `leave` first,
 * then store the screen to return to and open the next one.
 */
#include "views/bottom_bar.h"

#include "services/core/localization.h"
#include "services/nodeutils.h"
#include "services/sheets.h"
#include "services/sound_manager.h"
#include "views/player_info_layer.h"
#include "views/screen_events.h"
#include "views/text_styles.h"

namespace spades {

using namespace engine;
using nodeutils::put;

namespace {

// The panel is 40 wider than the screen, so it reaches 20 past either side: on a screen 1136 wide,
// from -20 to 1156.
constexpr Vec2 kPanelCorner{-20, -20};
constexpr Size kButtonSize{60, 60};

}  // namespace

// `addShortcut` reads `screen_` and `setup_`, so these have to stay declared before the two
// shortcuts. The buttons' callbacks keep the address of this bar, which must therefore stay where
// it is while they can be tapped.
BottomBar::BottomBar(Screen& screen, Setup setup)
    : screen_(screen),
      setup_(std::move(setup)),
      panel_(screen.add(sprite(frame("button_panel.png")), {.name = "bottomPanel",
                                                            .anchor = anchor::kBottomLeft,
                                                            .at = kPanelCorner,
                                                            .scaledTo = {visibleSize().width + 40, 130}})),
      profile_(addShortcut("btnProfile", "tablo_icon.png", "MM_PROFILE_SMALL",
                           [this] { GoToProfileScene("PROFILE_BUTTON_CLICK"); })),
      options_(addShortcut("btnSettings", "settings_icon.png", "MM_SETTINGS_SMALL", [this] { GoToSettingsScene(); })) {
    PlayerInfoLayer::createPlayerLayer(screen);
}

BottomBar::Shortcut BottomBar::addShortcut(const char* name, const char* icon, const char* captionKey,
                                           std::function<void()> onTap) {
    const float side = setup_.entranceButtonSide;
    return {screen_.add(button(frame(icon), std::move(onTap)),
                        {.name = name, .at = {visibleSize().width - 43.2, -100}, .scaledTo = {side, side}}),
            screen_.add(label(localize(captionKey), centered(heavy(14))), {.anchor = anchor::kBottom})};
}

float BottomBar::layOut() {
    const Size visible = visibleSize();
    // On a landscape screen 1136 wide, the profile button goes to 990.2 and the options button to
    // 1078.4.
    const float profileX = visible.width - (visible.isLandscape() ? 145.8f : 135.8f);
    const float optionsX = visible.width - 57.6f;

    // clang-format off
    glide(panel_,         kPanelCorner,      {visible.width + 40, setup_.panelHeight});
    glide(profile_.button, {profileX, 56},   kButtonSize);
    put(profile_.caption,  {profileX - 2, 1});
    glide(options_.button, {optionsX, 56},   kButtonSize);
    put(options_.caption,  {optionsX, 1});
    // clang-format on
    return PlayerInfoLayer::resize(screen_).x;
}

bool BottomBar::tapAvatar(const Touch& touch) {
    if (!hits(PlayerInfoLayer::profileImage(screen_), touch)) return false;
    // The action differs from that of the profile button, so the events tell the two ways apart.
    GoToProfileScene("PROFILE_PICTURE_CLICK");
    return true;
}

void BottomBar::setEnabled(bool enabled) {
    for (Button* shortcut : {profile_.button, options_.button}) {
        if (shortcut) shortcut->setEnabled(enabled);
    }
}

// `leave` gives up this screen's sheet before the profile's is added, and the profile's is added
// before its screen opens.
void BottomBar::GoToProfileScene(const char* action) {
    leave(action, setup_.profileReportsLevel);
    keys::profileScreen.set(setup_.returnTo);
    Operations::ImageFileAdd("profile.plist");
    screen_.navigator().openProfile();
}

void BottomBar::GoToSettingsScene() {
    leave("SETTING_BUTTON_CLICK", setup_.optionsReportLevel);
    keys::settingsScreen.set(setup_.returnTo);
    screen_.navigator().openOptions();
}

// The hook may be empty. It runs before the screen's sheet is given up, so it can still count on
// that sheet.
void BottomBar::leave(const char* action, bool reportsLevel) {
    logAction(setup_.category, action, reportsLevel ? playerLevel() : 0);
    playClick();
    if (setup_.beforeLeaving) setup_.beforeLeaving();
    Operations::ImageFileRemove(setup_.sheet);
}

}  // namespace spades

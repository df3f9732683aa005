/*
 * Shows a full-screen picture that opens the other game when touched and closes when the touch
 * ends elsewhere. `offer` supplies the callback that logs the answer, acts on it and takes the
 * dialogue down. Both the exit button and a bare touch reach that callback through
 * `buttonClicked`, and so does the back key through `declineTopmost`, whose 0 is `kClose`.
 */
#include "views/launch_morvath.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "views/screen_events.h"

namespace spades {

using namespace engine;

namespace {

constexpr const char* kCategory = "MORVATH_GAME";
constexpr float kExitSide = 60;
constexpr float kExitMargin = 10;

}  // namespace

LaunchMorvath::LaunchMorvath(Callback callback) : DialogNode(std::move(callback)) {
    // `offer` removes the dialogue by this name.
    setName(kName);
    initGUI();
}

void LaunchMorvath::offer(Screen& screen) {
    // A choice that names no entry is no answer.
    const auto answer = [&screen](int choice) {
        switch (choice) {
            case kOpenGame:
                keys::morvath.increment();
                logAction(kCategory, "MORVATH_GAME_OPEN", 1);
                ThirdPartyManager::launchMorvathGameNow();
                break;
            case kClose: logAction(kCategory, "MORVATH_GAME_CANCEL", 1); break;
            default: return;
        }
        // Comes last, because it takes away the dialogue that holds this very callback.
        screen.removeChild(kName);
    };
    logAction(kCategory, "MORVATH_GAME_SHOW", 2);
    screen.add(std::make_unique<LaunchMorvath>(answer), {.z = kTopmostZ});
}

void LaunchMorvath::initGUI() {
    const auto [w, h] = size();
    add(gradientLayer(), {.size = size(), .opacity = 204});

    if (Node* picture = add(sprite(file(isWideScreen() ? "morvath_h.png" : "morvath_v.png")),
                            {.name = "picture", .at = size().middle()})) {
        // It spans the shorter side, unless that would crop it, as on a tablet.
        const Vec2 filling = picture->scaleFor(size());
        // The smaller factor keeps the whole picture on the screen: with 0.5 across and 0.4 down
        // it is shown at 0.4.
        picture->setScale(std::min(filling.x, filling.y));
        // Read after scaling, so that `released` tests the area that is really covered. Without a
        // picture the area is not set here.
        pictureArea_ = picture->bounds();
    }
    if (Node* exit = add(button(file("morvath_exit.png"), [this] { buttonClicked(kClose); }),
                         {.name = "exit", .anchor = anchor::kTopRight, .at = {w - kExitMargin, h - kExitMargin}})) {
        exit->scaleToWidth(kExitSide);
    }
}

void LaunchMorvath::released(Vec2 location) {
    // The square in which the exit button stands. It lies over the picture, so without this
    // exception a touch that just missed the button would open the game.
    const Rect exitCorner{{size().width - kExitMargin - kExitSide, size().height - kExitMargin - kExitSide},
                          {kExitSide, kExitSide}};
    buttonClicked(pictureArea_.contains(location) && !exitCorner.contains(location) ? kOpenGame : kClose);
}

}  // namespace spades

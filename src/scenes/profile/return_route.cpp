/*
 * Turns a stored return code into the next screen, adding that screen's sheet before the navigator
 * opens it.
 */
#include "scenes/profile/return_route.h"

#include "services/sheets.h"

namespace spades {

void returnTo(int code, Navigator& navigator) {
    switch (code) {
        case kReturnToMainMenu: Operations::ImageFileAdd("main.plist"); return navigator.openMainMenu(false);
        case kReturnToRooms: Operations::ImageFileAdd("rooms.plist"); return navigator.openRooms();
        case kReturnToShop: Operations::ImageFileAdd("market.plist"); return navigator.openShop();
        // The bet screen needs no case of its own, since it is also the fallback.
        default: Operations::ImageFileAdd("bet.plist"); return navigator.openBet();
    }
}

}  // namespace spades

/*
 * Turns SDL events into calls on the stage's `Input`, with places converted from the window to
 * points. The keyboard takes two ways: editing keys go by their key code, while characters arrive
 * as text events, which SDL sends only while `followTextEditing` has text input switched on.
 */
#include "host/desktop/controls.h"

#include "engine/render/viewport.h"
#include "engine/stage.h"
#include "host/desktop/window.h"

namespace spades::desktop {
namespace {

using namespace engine;

// Empty for keys that do not edit, letters among them.
std::optional<EditKey> editKeyFor(SDL_Keycode key) {
    // clang-format off
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::backspace;
        case SDLK_DELETE:    return EditKey::erase;
        case SDLK_LEFT:      return EditKey::left;
        case SDLK_RIGHT:     return EditKey::right;
        case SDLK_HOME:      return EditKey::home;
        case SDLK_END:       return EditKey::end;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:  return EditKey::enter;
        default:             return std::nullopt;
    }
    // clang-format on
}

void pressKey(const SDL_KeyboardEvent& key, Window& window) {
    if (key.keysym.sym == SDLK_r && (key.keysym.mod & KMOD_CTRL) != 0) {
        // Repeats are dropped, so that holding the keys turns the window once. Editing keys do
        // repeat: a held Backspace goes on erasing.
        if (key.repeat == 0) window.turn();
    } else if (const auto edit = editKeyFor(key.keysym.sym)) {
        stage().input().editKey(*edit);
    }
}

}  // namespace

void applyControl(const SDL_Event& event, Window& window) {
    Input& input = stage().input();
    const auto at = [&](int x, int y) { return viewport().toPoints(window.toPixels({x, y})); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.touchBegan(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Motion without the left button is no touch.
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0) input.touchMoved(at(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.touchEnded(at(event.button.x, event.button.y));
            break;
        case SDL_MOUSEWHEEL: {
            SDL_Point mouse{};
            SDL_GetMouseState(&mouse.x, &mouse.y);
            // Both wheel axes become one number: a notch to the right gives -1, which a scroll
            // view takes as 90 points towards its end, like a notch down.
            input.wheel(at(mouse.x, mouse.y), event.wheel.preciseY - event.wheel.preciseX);
            break;
        }
        case SDL_KEYDOWN: pressKey(event.key, window); break;
        case SDL_KEYUP:
            // On release, since a held key repeats its press but is released once.
            if (event.key.keysym.sym == SDLK_ESCAPE) input.backKey();
            break;
        case SDL_TEXTINPUT: input.typeText(event.text.text); break;
        default: break;
    }
}

void followTextEditing() {
    const bool editing = stage().input().isEditingText();
    // Compared with SDL's own state, so that repeated calls start or stop text input only when
    // editing has changed.
    if (editing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (editing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace spades::desktop

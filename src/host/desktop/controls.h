#pragma once

#include <SDL_events.h>

namespace spades::desktop {

class Window;

/// Mouse and keyboard as a phone's controls: the left button is the finger, Escape the back key, and Ctrl+R turns the
/// device. Other events are passed over.
void applyControl(const SDL_Event& event, Window& window);

/// Has the keyboard type text exactly while a text field is being edited.
void followTextEditing();

}  // namespace spades::desktop

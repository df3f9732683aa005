#pragma once

#include "engine/core/single.h"

namespace spades {

/// Each is named after its file.
enum class SoundNames {
    card_move_0,  ///< stands for any of the three card moves, at random
    card_move_1,
    card_move_2,
    card_distribute,
    special_0,
    applause,
    click,
    card_draw_0,
    gift_accept,
    pass,
    dragging,
    card_move_bot_0,
    notification_0,
    bonus,
    gold,
    error,
    queenspades,
};

/// Plays the sound effects while the stored "sound" is 1. The game has no music, and keeps it off.
class SoundManager : public engine::Single<SoundManager> {
public:
    SoundManager();

    [[nodiscard]] static SoundManager& getInstance() { return instance(); }

    static void playSound(SoundNames sound);
    /// Loads every effect, so that none is late the first time, and applies both switches.
    static bool preloadSounds();

    /// Despite its name, applies the stored "sound": call it after storing a new value. Returns whether sound is off.
    static bool toggleSound();
    /// Despite its name, always turns the music off, and returns true.
    static bool toggleBackGroundMusic();

    [[nodiscard]] static bool isSoundClosed() { return !instance().soundOn_; }
    static void startBackGroundMusic();
    static void stopBackGroundMusic();
    /// Stops the last effect that was started.
    static void stopPlayingSound();

private:
    bool soundOn_ = false;
    unsigned lastEffectId_ = 0;
};

/// The sound of every button.
inline void playClick() {
    SoundManager::playSound(SoundNames::click);
}

}  // namespace spades

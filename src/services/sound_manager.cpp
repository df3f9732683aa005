/*
 * Plays effects through the engine's audio and controls the volumes of effects and music. The
 * stored key `keys::sound` is the switch for effects; `toggleSound` copies it into the object and
 * the volume, so it has to be called after the key changes. `playSound` keeps the number of the
 * effect it started, which `stopPlayingSound` uses.
 */
#include "services/sound_manager.h"

#include <array>

#include "engine/audio/audio.h"
#include "services/core/operations.h"
#include "services/core/stored_keys.h"

namespace spades {
namespace {

constexpr float kEffectsVolume = 0.9f;
constexpr float kMusicVolume = 0.15f;

/// In the order of `SoundNames`.
constexpr std::array kEffectFiles{
    "sounds/card_move_0.mp3",    "sounds/card_move_1.mp3", "sounds/card_move_2.mp3", "sounds/card_distribute.mp3",
    "sounds/special_0.wav",      "sounds/applause.mp3",    "sounds/click.mp3",       "sounds/card_draw_0.mp3",
    "sounds/gift_accept.mp3",    "sounds/pass.mp3",        "sounds/dragging.mp3",    "sounds/card_move_bot_0.mp3",
    "sounds/notification_0.mp3", "sounds/bonus.mp3",       "sounds/gold.mp3",        "sounds/error.mp3",
    "sounds/queenspades.mp3",
};
// Breaks the build when a sound is added to only one of the two lists. It relies on `queenspades`
// being the last name and cannot notice a wrong order.
static_assert(kEffectFiles.size() == static_cast<std::size_t>(SoundNames::queenspades) + 1);

}  // namespace

SoundManager::SoundManager() {
    // `toggleSound` goes through `instance()`, which therefore has to work while this constructor
    // is still running.
    toggleSound();
    toggleBackGroundMusic();
}

void SoundManager::playSound(SoundNames sound) {
    if (isSoundClosed()) return;
    // `card_move_0` stands for a random choice among the card moves at the start of the table; any
    // other name is its own index.
    const int index = sound == SoundNames::card_move_0 ? Operations::getRandomNumber(0, 2) : static_cast<int>(sound);
    instance().lastEffectId_ = engine::audio().playEffect(kEffectFiles.at(static_cast<std::size_t>(index)));
}

bool SoundManager::preloadSounds() {
    for (const char* file : kEffectFiles) engine::audio().preloadEffect(file);
    toggleSound();
    return toggleBackGroundMusic();
}

// Applies the stored switch without changing it, and returns whether the sound is off: a key of 1
// sets the volume to 0.9 and returns false.
bool SoundManager::toggleSound() {
    const bool on = keys::sound.get() == 1;
    instance().soundOn_ = on;
    engine::audio().setEffectsVolume(on ? kEffectsVolume : 0);
    return !on;
}

bool SoundManager::toggleBackGroundMusic() {
    stopBackGroundMusic();
    return true;
}

void SoundManager::startBackGroundMusic() {
    engine::audio().setMusicVolume(kMusicVolume);
}

void SoundManager::stopBackGroundMusic() {
    engine::audio().setMusicVolume(0);
    engine::audio().stopMusic();
}

void SoundManager::stopPlayingSound() {
    // Reaches only the effect started last; earlier ones that still sound play on.
    engine::audio().stopEffect(instance().lastEffectId_);
}

}  // namespace spades

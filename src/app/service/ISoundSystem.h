// Music, sound effects and spoken words, as far as the player's switches allow them.
#pragma once

#include "app/service/ELocalization.h"
#include "rules/definition/SoundConfig.h"

namespace Main {

class ISoundSystem {
public:
    virtual ~ISoundSystem() = default;

    /// On starts the music from its beginning.
    virtual void SetBGM(bool isOn) = 0;
    /// Sounds after `delay` seconds, from `startTime` seconds into the clip.
    virtual void PlaySoundEffect(ESoundType soundType, float startTime = 0, float delay = 0, bool loop = false) = 0;
    /// In the voice of the seat whose turn it is.
    virtual void PlaySoundEffect(EWordSoundType soundType, float startTime = 0, float delay = 0, bool loop = false) = 0;
    /// Also stops what is still waiting out its delay.
    virtual void StopSoundEffect(ESoundType soundType) = 0;
    /// Returns the sources that have finished to their pool. It cuts nothing short.
    virtual void ClearSoundEffect() = 0;
    /// Starts loading the voices of another language.
    virtual void ChangeLocalization(ELocalization localization) = 0;
};

}  // namespace Main

// Plays the clips of the sound tables on the application's audio sources.
#pragma once

#include "app/service/ISoundSystem.h"
#include "engine/core/Architecture.h"
#include "engine/core/Task.h"

namespace Main {

class ISettingsInfo;

/// An effect or a word that is asked for before its table has arrived stays silent.
class SoundSystemImpl final : public System, public ISoundSystem {
public:
    void SetBGM(bool isOn) override;
    void PlaySoundEffect(ESoundType soundType, float startTime, float delay, bool loop) override;
    void PlaySoundEffect(EWordSoundType soundType, float startTime, float delay, bool loop) override;
    void StopSoundEffect(ESoundType soundType) override;
    void ClearSoundEffect() override;
    void ChangeLocalization(ELocalization localization) override;

private:
    void OnInit() override;
    Task<> LoadConfigs();
    Task<> LoadWords(ELocalization localization);
    Task<> StartMusic();

    ISettingsInfo* settingsInfo = nullptr;
    std::shared_ptr<const SoundConfig> config;
    std::shared_ptr<const WordSoundConfig> wordSoundConfig;
    bool wantsMusic = false;
};

}  // namespace Main

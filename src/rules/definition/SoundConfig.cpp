/*
 * Reads the sound tables from configuration, where an absent field, even `volume`, throws instead
 * of keeping its default.
 */
#include "rules/definition/SoundConfig.h"

#include "rules/definition/RecordJson.h"

namespace Main {

VANTOR_CONFIG_RECORD(SoundItem, soundType, clip, volume)
VANTOR_CONFIG_RECORD(SoundConfig, soundItems)
VANTOR_CONFIG_RECORD(WordSoundItem, soundType, manClip, womanClip, volume)
VANTOR_CONFIG_RECORD(WordSoundConfig, soundItems)

}  // namespace Main

// The sounds of the game, and the tables that give each its clip and volume.
#pragma once

#include <vector>

#include "common/Main.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"

namespace Main {

enum class ESoundType {
    BGM,
    UI,
    DrawCard,
    PlayCard,
    SwitchUnit,
    SeaWave,
    PunchEffect,
    LastOneEffect,
    AwardRibbon,
    Hint,
    CustomSuit,
    PassPlaySound,
    FlipPlaySound,
    ScoreCollectSound,
    DealCard,
    Plus2PlaySound,
    PlusAccumulate,
    ExpCollectAnim,
    CollectStar,
    LevelUp,
};

enum class EWordSoundType {
    Blue,
    Green,
    Red,
    Yellow,
    ForceDraw,
    ForceDrawFour,
    ForceDrawTwo,
    Gotcha,
    CallOne,
    ReverseWord,
    SkipWord,
};

struct SoundItem {
    ESoundType soundType{};
    AudioClip clip;
    float volume = 1;
};

/// Row i belongs to member i of `ESoundType`.
struct SoundConfig {
    std::vector<SoundItem> soundItems;
};

struct WordSoundItem {
    EWordSoundType soundType{};
    AudioClip manClip;
    AudioClip womanClip;
    float volume = 1;
};

/// The spoken words of one language. Row i belongs to member i of `EWordSoundType`.
struct WordSoundConfig {
    std::vector<WordSoundItem> soundItems;
};

void from_json(const Json& json, SoundItem& record);
void from_json(const Json& json, SoundConfig& record);
void from_json(const Json& json, WordSoundItem& record);
void from_json(const Json& json, WordSoundConfig& record);

}  // namespace Main

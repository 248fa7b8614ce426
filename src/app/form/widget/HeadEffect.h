// What shows over a seat's head: the marker of its turn, and a speech bubble.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "rules/definition/Enums.h"

namespace Main {

class HeadEffect final : public Component {
public:
    EUnit unit = EUnit::_0;
    Ref<SceneObject> curPlaying;
    /// Carries the bubble and the words, which the template scales to zero.
    Ref<SceneObject> speakRoot;
    Ref<SceneObject> speakImg;
    Ref<SceneObject> wordsRT;
    Ref<Text> wordsRTX;
    /// How far the bubble rises.
    Vec2 speakOffset{0};

    void ShowPlaying(bool isPlaying) { curPlaying->SetActive(isPlaying); }
    /// Ignored while the seat is still speaking.
    void Speak(std::string_view words);
};

}  // namespace Main

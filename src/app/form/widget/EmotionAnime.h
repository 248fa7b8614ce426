// The restless face of the rating popup: rocking eyes, bouncing brows and trembling hands.
#pragma once

#include "common/Main.h"
#include "engine/animation/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Main {

class EmotionAnime final : public Component {
public:
    /// The anchored heights between which the brows bounce.
    static constexpr float BrowLow = 35.4F;
    static constexpr float BrowHigh = 37.4F;

    Ref<SceneObject> eyeLeft;
    Ref<SceneObject> eyeRight;
    Ref<SceneObject> handLeft;
    Ref<SceneObject> handRight;
    Ref<SceneObject> browLeft;
    Ref<SceneObject> browRight;

    void PlayEmotionAnime();
    /// Leaves the face in the pose that it has.
    void StopEmotionAnime();

private:
    Sequence emotionSeq;
    Sequence browSeq;
};

}  // namespace Main

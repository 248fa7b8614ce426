// One colour wheel: four segments to choose from, and the announcement of the choice.
#pragma once

#include <array>
#include <functional>
#include <span>

#include "common/ComponentController.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"
#include "rules/definition/Enums.h"

namespace Engine {
class Animation;
class Button;
class Image;
class ParticleSystem;
class RichText;
}  // namespace Engine

namespace Main {

class AnimationPlayer;
enum class EWordSoundType;

/// Everything runs on scaled time.
class CustomSuitAnims final : public ComponentController {
public:
    struct Segment {
        Ref<Button> button;
        /// Plays when the segment is chosen.
        Ref<AnimationPlayer> player;
        std::vector<Ref<Image>> images;
        /// One for each image.
        std::vector<Color> colors;
        /// The colour's shape, for players who cannot tell the colours apart.
        Ref<Image> shape;
    };

    /// Completes when the wheel has come in. Its buttons work from the start.
    Task<> Show(bool setInteractable);
    /// Announces a colour and spreads it round the wheel. Fails for a suit that is no colour.
    Task<> ChooseSuit(ESuit suit);
    void Disshow();
    /// For a new game: hides the wheel, and ends a running choice without reporting it.
    void Reset();

    void SetBtnActive(bool isActive);
    /// Gives every segment its own colour back.
    void ColorInit();

    // Nothing for a suit that is no colour.
    std::span<const Ref<Image>> GetImages(ESuit suit) const;
    std::span<const Color> GetColors(ESuit suit) const;
    AnimationPlayer* GetPlayer(ESuit suit) const;
    /// Throws for a suit that is no colour.
    static EWordSoundType ChangeSuitSound(ESuit suit);

    /// Hears the human's choice, once it has been announced.
    std::function<void(ESuit)> SelectedSuitHandle;

    // Set by the template.
    std::array<Segment, SuitExt::ColorSuit.size()> segments;
    Ref<Animation> totalAnn;
    float showTime = 0;
    Ref<ParticleSystem> ps;
    Ref<SceneObject> changeSuitTF;
    Ref<RichText> changeSuitWords;
    Ref<Image> changeSuitBG;

private:
    void OnAwake() override { InitBtns(); }
    void InitBtns();
    Task<> OnBtnClick(ESuit suit);
    const Segment* FindSegment(ESuit suit) const;
    void Paint(ESuit segment, ESuit color);
    void RaiseBanner(ESuit suit);

    bool btnClicking = false;
};

}  // namespace Main

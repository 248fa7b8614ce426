// The tutorial's voice: the speech bubble, the step counter, the Next button, a pointing hand and a support bubble.
#pragma once

#include <span>

#include "common/BaseControllerUIForm.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Tween;
}

namespace Main {

/// An operation that starts an animation first stops those of all three guidance forms, unless it says otherwise.
class GuidanceTopUIForm final : public BaseControllerUIForm<GuidanceTopUIForm> {
public:
    enum class EElement {
        IMG_Mask,
        RT_Support,
        RTX_SupportText,
        RT_SupportText,
        BTN_Parent,
        CG_Parent,
        IMG_Parent,
        RTX_GuideWord,
        BTN_Exit,
        BTN_Next,
        IMG_Next,
        RT_Next,
        RTX_Progress,
        RT_Hand,
        IMG_Hand,
    };

    // Set by the template.
    Sprite nextEnable;
    Sprite nextDisable;
    /// From the point that the hand shows to the hand.
    Vec2 handOffset{0};

    void AfterInitialize() override;
    /// Takes the back key and stays open.
    Task<bool> Exit() override;

    /// Lets the tutorial go on.
    static void Next();
    /// The tutorial cannot be left half-way.
    void ExitGuide() {}

    void UpdateProgress(int current, int total) const;
    /// Enabling starts the button's pulse and stops nothing.
    void SetNextActive(bool isActive) const;
    /// Whether a tap anywhere counts as Next.
    void SetMaskInteractable(bool isInteractable) const;
    Vec3 NextWorldPos() const;

    /// Types the words into the speech bubble.
    void PlayGuideWords(std::string_view words, float duration) const;
    void ClearGuideWords() const;
    /// Fades the speech bubble and the buttons. It also completes when the fade is stopped.
    Task<> ShowTopUI(bool isShow, float duration);

    /// The bubble fits itself to the text.
    void ShowSupportText(Vec2 pos, std::string_view text, float duration) const;
    void HideSupportText(float duration) const;

    /// Taps at a point of the form until it is stopped, and stops nothing itself.
    void PlayHand(Vec2 anchorPos, bool flip) const;
    void StopHand() { StopHandAsync().Forget(); }
    Task<> StopHandAsync();

    // This form's mask stays clear: the first of these only takes its time.
    void SetMaskActive(bool isActive, std::span<const Vec3> circles, float duration) const;
    void DrawMaskCircle(std::span<const Vec3> /*circles*/, Color /*color*/) const {}

private:
    using enum EElement;

    ElementTable Elements() const override;
    void StopAnimations() const;
    void Animate(const Tween& tween) const;
};

}  // namespace Main

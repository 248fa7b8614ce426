/*
 * Checks how UI elements derive their ids and find their targets, and how a widget hides. One
 * object receives an element of each kind, and the results are split by whether GetElement found
 * something. The widget test casts rays at the canvas to see whether touches still arrive.
 */
#include "SimpleFramework/ui/BaseWidget.h"
#include "SimpleFramework/ui/UIElement.h"
#include "SimpleFramework/widget/IgnoreRaycastTarget.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/CanvasTest.h"

namespace SimpleFramework {
namespace {

using UIElementTest = CanvasTest;

// Adds the kinds from left to right with the same id; the expected lists below rely on that order.
template <class... Kinds>
void AddElements(Builder object) {
    (object.Add<Kinds>("bar"), ...);
}

TEST_F(UIElementTest, EachKindHasItsPrefixAndBindsOnlyWhatItsObjectCarries) {
    const Builder object = canvas.Child("Bar").With<Image>().With<Button>();
    AddElements<AnimationUIElement, AnimatorUIElement, ButtonUIElement, CanvasGroupUIElement, EventTriggerUIElement,
                SceneObjectUIElement, ImageUIElement, ParticleUIElement, RawImageUIElement, RectTransformUIElement,
                ScrollRectUIElement, RichTextUIElement, TextUIElement>(object);
    // This kind is handed its target, which may sit on another object, and appends the target's
    // type name to the id.
    object.Add<CustomScriptUIElement>("bar", canvas.Child("Elsewhere").Add<IgnoreRaycastTarget>());

    std::vector<std::string> bound;
    std::vector<std::string> empty;
    for (const auto* element : object->GetAllInChildren<BaseUIElement>()) {
        (element->GetElement() ? bound : empty).push_back(element->GetNormalId());
    }
    // Image and Button were added by hand; the object itself and its RectTransform need no extra
    // component.
    EXPECT_THAT(bound, testing::ElementsAre("BTN_Bar", "GO_Bar", "IMG_Bar", "RT_Bar", "CS_Bar_IgnoreRaycastTarget"));
    EXPECT_THAT(empty, testing::ElementsAre("ANN_Bar", "ANR_Bar", "CG_Bar", "ET_Bar", "PS_Bar", "RI_Bar", "SR_Bar",
                                            "RTX_Bar", "TXT_Bar"));

    const auto& nameless = object.Add<ImageUIElement>("");
    // Without an id there is no prefix either, so no element id can be derived and ElementId
    // throws.
    EXPECT_EQ(nameless.GetNormalId(), "");
    EXPECT_THROW(nameless.ElementId(), std::out_of_range);
}

TEST_F(UIElementTest, AHiddenWidgetStaysActiveButTakesNoTouches) {
    auto& widget = canvas.Child("Widget", {100, 100}).With<Button>().Add<BaseWidget>();
    widget.SetActive(false);
    // Hiding must not deactivate the object; only raycasts stop finding it.
    EXPECT_TRUE(widget.Owner().IsActiveInHierarchy());
    EXPECT_EQ(RaycastCanvases(Point(0, 0)), nullptr);

    widget.SetActive(true);
    EXPECT_TRUE(widget.OnShow().IsCompleted());
    EXPECT_EQ(RaycastCanvases(Point(0, 0)), &widget.Owner());
}

}  // namespace
}  // namespace SimpleFramework

// The kinds of element, with the prefixes by which the members of a form's `EElement` are named.
// A form's table binds without them; on a template's child, one gives that child's id and bound object.
#pragma once

#include "SimpleFramework/ui/ElementRegistry.h"
#include "SimpleFramework/util/StringUtils.h"
#include "engine/core/TypeName.h"

namespace Engine {
class Animation;
class Animator;
class Button;
class CanvasGroup;
class EventTrigger;
class Image;
class ParticleSystem;
class RawImage;
class RichText;
class ScrollRect;
class Text;
}  // namespace Engine

namespace SimpleFramework {

class BaseUIElement : public Component {
public:
    explicit BaseUIElement(std::string elementId) : elementId(std::move(elementId)) {}

    /// Such as "IMG_LoadingBarValue". Throws when the element has no name.
    virtual std::string ElementId() const = 0;
    /// Null when the object has nothing of the element's kind.
    virtual Object* GetElement() const = 0;
    /// The id, or "" when the element has no name.
    std::string GetNormalId() const { return elementId.empty() ? "" : ElementId(); }

protected:
    std::string elementId;
};

template <class T, char... Prefix>
class UIElement final : public BaseUIElement {
public:
    using BaseUIElement::BaseUIElement;

    std::string ElementId() const override {
        return std::string{Prefix..., '_'} + StringUtils::FirstLetterUpper(elementId);
    }
    Object* GetElement() const override { return Kind<T>(Owner()); }
};

using AnimationUIElement = UIElement<Animation, 'A', 'N', 'N'>;
using AnimatorUIElement = UIElement<Animator, 'A', 'N', 'R'>;
using ButtonUIElement = UIElement<Button, 'B', 'T', 'N'>;
using CanvasGroupUIElement = UIElement<CanvasGroup, 'C', 'G'>;
using EventTriggerUIElement = UIElement<EventTrigger, 'E', 'T'>;
using SceneObjectUIElement = UIElement<SceneObject, 'G', 'O'>;
using ImageUIElement = UIElement<Image, 'I', 'M', 'G'>;
using ParticleUIElement = UIElement<ParticleSystem, 'P', 'S'>;
using RawImageUIElement = UIElement<RawImage, 'R', 'I'>;
using RectTransformUIElement = UIElement<SceneObject, 'R', 'T'>;
using ScrollRectUIElement = UIElement<ScrollRect, 'S', 'R'>;
using RichTextUIElement = UIElement<RichText, 'R', 'T', 'X'>;
using TextUIElement = UIElement<Text, 'T', 'X', 'T'>;

/// A component of the game's own; its id ends in the component's class, as in "CS_EntryGroup_StepScroll".
class CustomScriptUIElement final : public BaseUIElement {
public:
    CustomScriptUIElement(std::string elementId, Component& script)
        : BaseUIElement(std::move(elementId)), curtomScript(script), scriptClass(TypeName(typeid(script))) {}

    std::string ElementId() const override {
        return "CS_" + StringUtils::FirstLetterUpper(elementId) + "_" + scriptClass;
    }
    Object* GetElement() const override { return curtomScript.Get(); }

private:
    Ref<Component> curtomScript;
    std::string scriptClass;
};

}  // namespace SimpleFramework

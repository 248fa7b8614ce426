// The line under a result that says when the battle ends, or who has ended it.
#pragma once

#include "common/ComponentController.h"
#include "engine/scene/Builder.h"
#include "rules/definition/Enums.h"

namespace Engine {
class RichText;
}

namespace Main {

class FinishHint final : public ComponentController {
public:
    FinishHint(RichText& condition, SceneObject& head);

    /// The target score of the rule settings.
    void ShowTarget();
    /// The total that ended the battle, with the head of the seat that holds it.
    void ShowReached(EUnit unit, int total);

private:
    Ref<RichText> condition;
    Ref<SceneObject> head;
};

/// Adds "FinishHint", which is 800 by 110.
Builder BuildFinishHint(Builder board);

}  // namespace Main

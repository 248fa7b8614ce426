// A progress bar with a number.
#pragma once

#include "common/Main.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Main {

/// A full bar is as wide as the parent of the object that carries this component.
class Progress final : public Component {
public:
    /// The width of an empty bar.
    static constexpr float Margin = 20;

    /// The fill.
    Ref<SceneObject> current;
    /// May be left unset.
    Ref<Text> value;
    bool showTotal = false;

    /// With a target of 0 there is nothing left to reach, and the bar is full.
    void UpdateProgress(float amount, float target);
    /// The share that was last shown, from 0 to 1.
    float GetCurrentPercent() const;

private:
    float Span() const;
};

}  // namespace Main

// One row of the experience display: a grade and what it earns.
#pragma once

#include "common/Main.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Main {

struct ExpItem;

class ExpItemComponent final : public Component {
public:
    Ref<Text> expItemName;
    Ref<Text> addExpValue;
    Ref<Image> expStar;

    void SetExpItem(const ExpItem& item);
    /// Makes the image on `object`, if it has one, a double of the star: the same picture, size and place.
    void CopyStart(SceneObject& object) const;
};

}  // namespace Main

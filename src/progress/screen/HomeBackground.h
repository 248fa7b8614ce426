// The home screen's scenery as a form of its own. It is the same in every theme.
#pragma once

#include "common/BaseControllerUIForm.h"
#include "engine/ui/Image.h"

namespace Main {

class HomeBackground final : public BaseControllerUIForm<HomeBackground> {
public:
    enum class EElement { IMG_Background };

    Task<bool> Exit() override { return FromResult(false); }

private:
    ElementTable Elements() const override { return {{EElement::IMG_Background, "Background", Kind<Image>}}; }
};

}  // namespace Main

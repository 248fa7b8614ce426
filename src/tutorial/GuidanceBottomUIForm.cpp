/*
 * Declares the mask as this form's one element and leaves its fading to the shared Guidance
 * helper.
 */
#include "tutorial/GuidanceBottomUIForm.h"

#include "engine/ui/Image.h"
#include "tutorial/GuidanceForms.h"

namespace Main {

ElementTable GuidanceBottomUIForm::Elements() const {
    return {{IMG_Mask, "Mask", Kind<Image>}};
}

void GuidanceBottomUIForm::SetMaskActive(bool isActive, float duration) const {
    Guidance::FadeMask(*GetElement<Image>(IMG_Mask), isActive, duration);
}

}  // namespace Main

/*
 * Fetches and shows the ad's badge, and opens its link on a tap. The component owns the texture
 * that the image draws, so it takes the sprite back when it is destroyed.
 */
#include "services/native/AdChoices.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Http.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace Main {

Task<> AdChoices::LoadAdChoicesImage() {
    try {
        texture = Texture::Decode(co_await Download(imageUrl));
    } catch (const std::exception& error) {
        Debug::LogWarning(error.what());
        co_return;
    }
    // `picture` holds a bare pointer, and the `texture` member keeps its target alive. The `uv`
    // range covers the whole texture.
    picture = {.texture = texture.get(), .uv = {{0, 0}, {1, 1}}, .size = Vec2(texture->Width(), texture->Height())};
    image->SetSprite(Sprite(picture));
}

void AdChoices::AdChoicesTapped() const {
    if (IsWebAddress(linkURL)) Service<Links>().Open(linkURL);
}

void AdChoices::Awake() {
    canvasGroup->SetAlpha(0);
    canvasGroup->interactable = false;
}

void AdChoices::OnDestroy() {
    if (image && texture) image->SetSprite({});  // The picture goes with this component.
}

}  // namespace Main

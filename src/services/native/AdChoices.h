#pragma once

#include "common/Main.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Main {

/// The badge of a native ad that leads to its network's page on ad choices. It starts out hidden.
class AdChoices : public Component {
public:
    Ref<Image> image;
    Ref<Text> text;
    Ref<CanvasGroup> canvasGroup;
    // Both come from the ad, so only http and https addresses are followed.
    std::string imageUrl;
    std::string linkURL;

    /// Downloads the badge's picture. When that fails, the image stays as it is.
    Task<> LoadAdChoicesImage();
    void AdChoicesTapped() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Texture> texture;
    Sprite::Entry picture;
};

}  // namespace Main

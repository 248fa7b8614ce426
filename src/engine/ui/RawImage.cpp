#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Painter.h"

namespace Engine {

void RawImage::SetNativeSize() {
    if (texture) Owner().SetSize({PreferredWidth(), PreferredHeight()});
}

float RawImage::PreferredWidth() const {
    return texture ? static_cast<float>(texture->Width()) * std::abs(uv.Width()) : 0;
}

float RawImage::PreferredHeight() const {
    return texture ? static_cast<float>(texture->Height()) * std::abs(uv.Height()) : 0;
}

void RawImage::Draw(const Painter& painter) {
    painter.AddRect(texture.get(), Owner().LocalRect(), uv, GetColor());
}

}  // namespace Engine

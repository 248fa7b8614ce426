// A sprite in its object's rectangle, or a plain colour when there is no sprite.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class EImageFit {
    Stretch,  ///< Fills the rectangle. A sprite that has a border is nine-sliced.
    Contain,  ///< Keeps its aspect, as large as fits.
    Cover,    ///< Keeps its aspect and fills the rectangle, cropped.
};

/// Which way a part-filled image grows. The turning ones start at the top.
enum class EFillMethod { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };

/// An object that has no size when its image is created takes the sprite's.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Color color) { SetColor(color); }
    explicit Image(Sprite sprite, Color color = Color::White) : sprite(sprite) { SetColor(color); }
    /// `object.With<Image>("kit/panel")`.
    explicit Image(std::string_view key, Color color = Color::White) : Image(Sprite::Find(key), color) {}
    Image(std::string_view key, EImageFit fit, Color color = Color::White) : Image(key, color) { this->fit = fit; }

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = value; }
    /// Gives the object the sprite's own size.
    void SetNativeSize();

    /// The share of the image that is drawn, from 0 to 1.
    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    EImageFit fit = EImageFit::Stretch;
    EFillMethod fillMethod = EFillMethod::Rightwards;
    /// Scales the nine-slice border. It also shrinks by itself, evenly, in a rectangle too small for it.
    float borderScale = 1;
    /// Adds light instead of covering.
    bool additive = false;

    float PreferredWidth() const override { return sprite.Size().x; }
    float PreferredHeight() const override { return sprite.Size().y; }
    void Draw(const Painter& painter) override;

protected:
    void Awake() override;

private:
    Sprite sprite;
    float fillAmount = 1;
};

}  // namespace Engine

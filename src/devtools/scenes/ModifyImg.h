// A test scene that writes changed copies of a picture to Resources/ in the data folder.
#pragma once

#include "common/Main.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Button.h"

namespace Main {

/// No operation changes `tex`. Each replaces its file, and throws when it cannot.
class ModifyImg final : public Component {
public:
    /// Runs `ChangeAlpha2`.
    Ref<Button> start;
    Bitmap tex;
    Signal<const Bitmap&, const std::filesystem::path&> onSaved;

    /// ChangeAlpha.png: the brightness becomes the alpha.
    void ChangeAlpha() const;
    /// ChangeAlpha.png: the alpha is multiplied by the brightness.
    void ChangeAlpha2() const;
    /// MoreWhite.png: what is less than half opaque fades further, in all four channels.
    void MoreWhite() const;
    /// modified.png: the picture one row lower.
    void StartModify() const;

private:
    void Start() override;
    Bitmap Recoloured(Color (*change)(Color)) const;
    void SaveTex(const Bitmap& picture, const std::string& name) const;
};

}  // namespace Main

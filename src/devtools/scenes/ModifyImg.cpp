/*
 * Makes new pictures from `tex` pixel by pixel, and passes each to SaveTex(), which writes a PNG
 * and then reports it through `onSaved`. Changes that depend on one pixel alone go through
 * Recoloured(); StartModify() looks at a neighbour and builds its Bitmap itself.
 */
#include "devtools/scenes/ModifyImg.h"

#include "engine/core/Runtime.h"

namespace Main {
namespace {

// A plain mean that ignores alpha: pure red, green and blue each give a third.
float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

}  // namespace

void ModifyImg::Start() {
    start->onClick.Connect(*this, [this] { ChangeAlpha2(); });
}

void ModifyImg::ChangeAlpha() const {
    SaveTex(Recoloured([](Color color) { return color.WithAlpha(Brightness(color)); }), "ChangeAlpha");
}

void ModifyImg::ChangeAlpha2() const {
    SaveTex(Recoloured([](Color color) { return color.WithAlpha(color.a * Brightness(color)); }), "ChangeAlpha");
}

void ModifyImg::MoreWhite() const {
    // An alpha of 0.25 gives a factor of 0.5, and so an alpha of 0.125. From 0.5 upwards the
    // colour stays as it is.
    SaveTex(Recoloured([](Color color) { return Lerp(Color::Clear, color, Clamp01(2 * color.a)); }), "MoreWhite");
}

void ModifyImg::StartModify() const {
    // The top row has nothing above it and becomes clear.
    const auto above = [this](int x, int y) { return y + 1 < tex.Height() ? tex.At(x, y + 1) : Color::Clear; };
    SaveTex({tex.Width(), tex.Height(), above}, "modified");
}

Bitmap ModifyImg::Recoloured(Color (*change)(Color)) const {
    return {tex.Width(), tex.Height(), [&](int x, int y) { return change(tex.At(x, y)); }};
}

void ModifyImg::SaveTex(const Bitmap& picture, const std::string& name) const {
    const auto& dataDir = Runtime::Current().Options().dataDir;
    // With an empty folder the path below would be relative, and the picture would land in the
    // working directory.
    if (dataDir.empty()) throw std::runtime_error("There is no data folder to write the picture to");
    const auto file = dataDir / "Resources" / (name + ".png");
    create_directories(file.parent_path());
    picture.SavePng(file);
    onSaved.Emit(picture, file);
}

}  // namespace Main

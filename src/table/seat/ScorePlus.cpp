#include "table/seat/ScorePlus.h"

#include <fmt/format.h>

#include "SimpleFramework/common/SceneObjectPool.h"
#include "SimpleFramework/util/RandomUtils.h"
#include "app/form/Kit.h"
#include "engine/core/Time.h"
#include "engine/scene/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "table/seat/Seat.h"

namespace Main {
namespace {

constexpr int DearestNumber = 10;
constexpr int WildScore = 50;
/// The speed that a label tends to.
constexpr Vec2 Falling{0, -0.8F};
constexpr float TimeUnit = 0.5F;
constexpr float OutlineWidth = 0.13F;

// Across from the badge's middle, in its units. A label starts between these, and only drifts further out.
constexpr float NearestStart = 20;
constexpr float FarthestStart = 50;
/// In world units a second.
constexpr float FastestDrift = 0.5F;
/// From the point that moves to the figure's near edge, so that the figure clears the head, and with it the badge's
/// count and the face, which are no wider.
constexpr float Gap = HeadSize.x / 2 + 8 - NearestStart;

void BuildScorePlus(Builder label) {
    auto& text = label.Child("Value").Add<RichText>("", 36, Color::Hex(0xffe27a));
    text.style.wrap = false;
    text.effects = {.outlineColor = Kit::Palette::Ink, .outlineWidth = OutlineWidth};
    label.With<ScorePlus>(text);
}

const Template ScorePlusTemplate{"ScorePlus", BuildScorePlus};

/// Whether a figure `width` wide, tossed to `side` of the badge, stays on the screen all its life. Its sideways speed
/// falls by its own share each frame, so it drifts less far than it would in a second at its first speed.
bool HasRoom(const SceneObject& badge, float side, float width) {
    const float farthest = LocalToScreenPoint(badge, {side * (FarthestStart + Gap + width), 0}).x +
                           side * FastestDrift / Screen::WorldUnitsPerPixel;
    return farthest >= 0 && farthest <= Screen::Width();
}

}  // namespace

int ScorePlus::FontSize(int score) {
    if (score <= DearestNumber) return 36;
    return score < WildScore ? 55 : 70;
}

void ScorePlus::ShowPlus(int plus) {
    const auto fontSize = static_cast<float>(FontSize(plus));
    plusValue.style.fontSize = fontSize;
    plusValue.SetText(fmt::format("+{}", plus));
    isInited = true;

    // A side without room for the figure, at the screen's edge, gives way to the other.
    auto side = static_cast<float>(RandomUtils::Sign());
    const float width = plusValue.PreferredWidth() + 2 * OutlineWidth * fontSize;
    if (!HasRoom(*Owner().Parent(), side, width)) side = -side;
    SceneObject& figure = plusValue.Owner();
    figure.SetSizeDelta({width, fontSize * plusValue.style.lineHeight});
    figure.SetPivot({side > 0 ? 0 : 1, 0.5F});
    figure.SetAnchoredPosition({side * Gap, 0});

    speed = {side * RandomUtils::Float(0.2F, FastestDrift), RandomUtils::Float(0.5F, 0.8F)};
    Owner().SetLocalPosition({side * RandomUtils::Float(NearestStart, FarthestStart), RandomUtils::Float(-25, 25), 0});
    UpdateShowTimeScale(plus);
}

void ScorePlus::Update() {
    if (!isInited) return;
    const float seconds = Time::Delta();
    Owner().SetPosition(Owner().Position() + Owner().Rotation() * Vec3(speed * seconds, 0));
    speed = Lerp(speed, Falling, Clamp01(seconds));
    curTimes += seconds;
    if (curTimes >= static_cast<float>(showTimeScale) * TimeUnit) Dismiss();
}

void ScorePlus::Dismiss() {
    ResetPlus();
    SceneObjectPool::Instance().Unspawn(Owner());
}

void ScorePlus::UpdateShowTimeScale(int score) {
    showTimeScale = score >= WildScore ? 3 : 2;
}

void ScorePlus::ResetPlus() {
    isInited = false;
    curTimes = 0;
    showTimeScale = 1;
    plusValue.SetText("");
}

}  // namespace Main

#include "table/seat/ScorePlus.h"

#include <fmt/format.h>

#include "SimpleFramework/common/SceneObjectPool.h"
#include "SimpleFramework/util/RandomUtils.h"
#include "app/form/Kit.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Main {
namespace {

constexpr int DearestNumber = 10;
constexpr int WildScore = 50;
/// The speed that a label tends to.
constexpr Vec2 Falling{0, -0.8F};
constexpr float TimeUnit = 0.5F;

void BuildScorePlus(Builder label) {
    // Above the point that moves, which starts on the badge and would hide its count.
    auto& text = label.Child("Value").At(0, 76).Add<RichText>("", 36, Color::Hex(0xffe27a));
    text.effects = {.outlineColor = Kit::Palette::Ink, .outlineWidth = 0.13F};
    label.With<ScorePlus>(text);
}

const Template ScorePlusTemplate{"ScorePlus", BuildScorePlus};

}  // namespace

int ScorePlus::FontSize(int score) {
    if (score <= DearestNumber) return 36;
    return score < WildScore ? 55 : 70;
}

void ScorePlus::ShowPlus(int plus) {
    plusValue.style.fontSize = static_cast<float>(FontSize(plus));
    plusValue.SetText(fmt::format("+{}", plus));
    isInited = true;

    const auto side = static_cast<float>(RandomUtils::Sign());
    speed = {side * RandomUtils::Float(0.2F, 0.5F), RandomUtils::Float(0.5F, 0.8F)};
    Owner().SetLocalPosition({side * RandomUtils::Float(20, 50), RandomUtils::Float(-25, 25), 0});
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

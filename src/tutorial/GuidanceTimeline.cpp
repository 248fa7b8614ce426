/*
 * Drives the tutorial's clock and passes its steps to the top form. While playing, each update
 * advances the director by the frame's time and evaluates it; a pause leaves the time where it is.
 * Methods that need the top form do without it when it is not open.
 */
#include "tutorial/GuidanceTimeline.h"

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/ILocalizationSystem.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "tutorial/GuidanceHost.h"
#include "tutorial/GuidanceTopUIForm.h"

namespace Main {
namespace {

Ref<GuidanceTopUIForm> TopForm() {
    return UIManager::Instance().TryGetUIForm<GuidanceTopUIForm>();
}

}  // namespace

Ref<GuidanceTimeline> GuidanceTimeline::Current() {
    const auto* host = Scene::Current().FindActive<GuidanceHost>();
    return host ? host->guidanceTimeline : nullptr;
}

void GuidanceTimeline::Begin() {
    auto* host = Scene::Current().FindActive<GuidanceHost>();
    if (!host) return;
    host->CreateGuidance();
    // CreateGuidance has to come first: it sets the driver used here, which starts paused.
    host->guidanceTimeline->SetPlaying(true);
}

void GuidanceTimeline::SetInit(TimelinePlayer& player, float endTime, bool isPlaying) {
    director = player;
    maxTime = endTime;
    playing = isPlaying;
}

void GuidanceTimeline::SetPlaying(bool isPlaying) {
    playing = isPlaying;
    if (!playing) director->StopAtSignal();
}

void GuidanceTimeline::Replay() {
    constexpr float FadeSeconds = 0.5F;
    director->SetTime(0);
    playing = true;
    if (const auto top = TopForm()) {
        top->ClearGuideWords();
        top->ShowTopUI(true, FadeSeconds).Forget();
    }
}

void GuidanceTimeline::PlayGuideWord(int index, float duration) {
    const auto top = TopForm();
    if (!top) return;
    // Without a top form the progress keeps its earlier value.
    currentProgress = index;
    top->UpdateProgress(index, TotalProgress);
    // The index is appended to the key, so each step has a text of its own.
    top->PlayGuideWords(localizationSystem->GetLocalization(fmt::format("{}{}", GuideWordKey, index)), duration);
}

void GuidanceTimeline::SetNextActive(bool isActive) const {
    if (const auto top = TopForm()) top->SetNextActive(isActive);
}

void GuidanceTimeline::Update() {
    if (playing) {
        director->SetTime(director->GetTime() + Time::Delta());
        director->Evaluate();
    }
    // Comes last, because the component removes itself once the time is past the end.
    if (director->GetTime() > maxTime) Owner().Remove(*this);
}

}  // namespace Main

#include "app/boot/AppRoot.h"

#include "SimpleFramework/ui/UIManager.h"
#include "app/boot/EntryUIForm.h"
#include "app/form/SplashUIForm.h"
#include "app/service/AppState.h"
#include "app/service/ILocalizationSystem.h"
#include "app/service/IResourcesSystem.h"
#include "app/service/ISoundSystem.h"
#include "common/IPersistenceUtility.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Architecture.h"
#include "engine/core/Debug.h"
#include "engine/core/Delay.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextPainter.h"
#include "progress/model/IAppInfo.h"
#include "rules/round/IBattleInfo.h"
#include "services/analytics/AttributionStatus.h"
#include "services/analytics/IAppDataCollectInfo.h"
#include "services/analytics/IAppDataCollectSystem.h"
#include "tutorial/GuidanceTimeline.h"

namespace Main {
namespace {

constexpr int TargetFrameRate = 120;
constexpr int TweenCapacity = 300;
constexpr float PhoneAspect = 9.F / 16;
constexpr float TabletAspect = 3.F / 4;
constexpr auto AttributionDelay = 10s;
constexpr auto LastPause = 300ms;
constexpr int FramesBetweenWaitNotices = 1000;

float ScreenAspect() {
    return Screen::Width() / Screen::Height;
}

void SetLocalX(SceneObject& object, float x) {
    const Vec3 position = object.LocalPosition();
    object.SetLocalPosition({x, position.y, position.z});
}

}  // namespace

// Ahead of every other creation hook of the boot scene, as some of them read the scales or start loads.
void AppRoot::Init() {
    auto& state = Service<AppState>();
    state.resolutionHorizontalScale = ScreenAspect() / PhoneAspect;
    state.resolutionWholeScale = std::min(state.resolutionHorizontalScale, 1.F);
    state.splashCompletion = splashUIForm->CompletionAwait();
    // The battle scene waits for every form that is pending, and so does the splash.
    UIManager::OnLoadFailed().Connect(*this, [this](const std::string& reason) {
        if (splashUIForm) AbandonStartUp(reason);
    });
    Button::OnAnyClick().Connect(*this, [](Button&) { GetSystem<ISoundSystem>()->PlaySoundEffect(ESoundType::UI); });
}

void AppRoot::Start() {
    WaitBehindSplash(StartUp());
}

void AppRoot::Update() {
    if (Input::Current().BackReleased()) UIManager::Instance().TopUIManagerExit().Forget();
}

Task<> AppRoot::StartUp() {
    Debug::Log("Vantor " VANTOR_VERSION " is starting");
    Time::SetTargetFrameRate(TargetFrameRate);
    Tweens::SetCapacity(TweenCapacity, TweenCapacity);
    PlaceOrnaments();
    AdvanceSplash(0.2F, 0.3F);
    UIManager::Instance().OpenUIForm<EntryUIForm>();

    co_await Assets::Initialize();
    Service<FontLibrary>();  // Throws when a font is missing.
    co_await GetSystem<IResourcesSystem>()->WaitResourceLoaded();
    Debug::Log("资源初始化成功");
    Service<AppState>().appInitialized.Set(true);
    AdvanceSplash(0.3F, 0.2F);

    DailyFirstOpen();
    UpdateFirstOpen();
    GetSystem<IAppDataCollectSystem>()->AppLaunch();

    co_await NextFrame();  // This one has had its share of work.
    PrepareText("0 " + GetSystem<ILocalizationSystem>()->GetLocalization("HowToPlay"));

    co_await Service<AppState>().splashCompletion;
    ReportAttribution().Forget();
    co_await Delay(LastPause);
}

void AppRoot::AdvanceSplash(float delta, float duration) {
    if (splashUIForm) splashUIForm->UpdateDelta(delta, duration);
}

void AppRoot::WaitBehindSplash(Task<> step) {
    OrQuit(std::move(step)).Forget();
}

Task<> AppRoot::OrQuit(Task<> step) {
    try {
        co_await step;
    } catch (const std::exception& error) {
        if (!splashUIForm) throw;
        AbandonStartUp(error.what());
    }
}

void AppRoot::PlaceOrnaments() const {
    const float wideness = Clamp01((ScreenAspect() - PhoneAspect) / (TabletAspect - PhoneAspect));
    SetLocalX(*planetRT, Lerp(-180.F, -100.F, wideness));
    SetLocalX(*reverTf, Lerp(0.F, 0.68F, wideness));
}

void AppRoot::AbandonStartUp(std::string_view reason) const {
    if (Runtime::Current().ExitCode()) return;
    Debug::LogError(fmt::format("Vantor cannot start. {}", reason));
    Runtime::Current().Quit(EXIT_FAILURE);
}

void AppRoot::DailyFirstOpen() {
    const std::int64_t midnight = Time::LocalTicks() / Time::TicksPerDay * Time::TicksPerDay;
    auto& lastOpenTime = GetModel<IAppDataCollectInfo>()->LastOpenTime();
    if (lastOpenTime.Get() >= midnight) return;
    lastOpenTime.Set(midnight);
    GetUtility<IPersistenceUtility>()->Save();
}

// The change waits for some later flow's save, so a run that never gets as far as a game does not count. A battle in
// the store was begun after the first launch's pages had closed, so beside one the launch is a later one, whatever the
// flag says or if it could not be read.
void AppRoot::UpdateFirstOpen() {
    auto& isFirstAppLaunch = GetModel<IAppInfo>()->IsFirstAppLaunch();
    const bool hasStarted = isFirstAppLaunch.Get() != EIsFirstLaunch::None || GetModel<IBattleInfo>()->IsRestored();
    isFirstAppLaunch.Set(hasStarted ? EIsFirstLaunch::False : EIsFirstLaunch::True);
}

bool AppRoot::IsFirstOpen() const {
    return GetModel<IAppInfo>()->IsFirstAppLaunch().Get() == EIsFirstLaunch::True;
}

void AppRoot::CreateGuidance() {
    ClearGuidance();
    if (auto* previous = Owner().Get<GuidanceTimeline>()) Owner().Remove(*previous);
    guidanceTimeline = Owner().Add<GuidanceTimeline>();
    guidanceTimeline->SetInit(*director, maxGuideTime, false);
}

void AppRoot::ClearGuidance() {
    director->SetTime(0);
    guidanceTimeline = nullptr;
}

Task<> AppRoot::ReportAttribution() {
    co_await Delay(AttributionDelay, EClock::Unscaled);
    AttributionStatus status;
    const Task<> initialization = status.IntitializeAsync();
    // Polled, not awaited: a failure still leads to the report, with what is known by then.
    for (int frames = 1; !initialization.IsCompleted(); ++frames) {
        if (frames % FramesBetweenWaitNotices == 0) Debug::Log("wait attribution");
        co_await NextFrame();
    }
    status.PrintStatus();
    auto* analytics = GetSystem<IAppDataCollectSystem>();
    analytics->SendAttributionPlatform(status.GetPlatform());
    analytics->SendIsOfferWallUser(status.IsOfferWallUser());
}

}  // namespace Main

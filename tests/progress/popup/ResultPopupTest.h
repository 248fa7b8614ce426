// The fixture of the popups that end a round or a battle. They open over the running game, which waits for the
// human's move; what they report, announce and open outside the game is written down.
#pragma once

#include <gmock/gmock.h>

#include "SimpleFramework/ui/UIManager.h"
#include "app/form/PlaceholderAds.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ServiceHosts.h"
#include "services/ServiceSettings.h"
#include "support/BattleTest.h"

namespace Main {

class ResultPopupTest : public BattleTest {
protected:
    /// Long enough for a popup to fade in or out.
    static constexpr float FadeTime = 0.6F;

    void Launch() {
        ServiceHosts::Current().analytics = std::make_unique<Recorder>(reports);
        Service<Links>().handler = [this](const std::string& address) { links.push_back(address); };
        game.LaunchToTable();
        AwaitChoice();
        reports.clear();

        using namespace BattleControllerEvents;
        const Object& owner = UI();
        RegisterEvent<RoundContinue>(owner, [this](const auto& event) {
            events.push_back(fmt::format("RoundContinue {} {}", event.isBattleOver, event.expValue));
        });
        RegisterEvent<BattleContinue>(owner, [this](const auto&) { events.emplace_back("BattleContinue"); });
        RegisterEvent<UIEvents::UpdateUIInteractable>(
            owner, [this](const auto& event) { events.emplace_back(event.isInteractable ? "unblock" : "block"); });
    }

    void LaunchWithAds() {
        Service<ServiceSettings>().placeholderAds = true;
        Launch();
        game.Advance(10);  // For the first interstitial to load.
    }
    void DismissAd() {
        const auto close = Scene::Current().FindActive<PlaceholderAds>()->CloseButton();
        ASSERT_TRUE(close);
        game.Tap(close->Owner());
    }

    static UIManager& UI() { return UIManager::Instance(); }

    /// Opens a popup and lets it fade in.
    template <class T>
    void Open(std::function<void(T&)> fill = {}) {
        UI().OpenUIForm<T>(std::move(fill));
        Await<T>();
    }
    template <class T>
    void Await() {
        ASSERT_TRUE(game.AdvanceUntil([] { return UI().HasUIForm<T>() && UI().TryGetUIForm<T>()->IsOpened(); }));
    }

    template <class T>
    static Builder Part(std::string_view path) {
        return Builder(UI().TryGetUIForm<T>()->Owner()).Find(path);
    }
    template <class T>
    static std::string Words(std::string_view path) {
        return Part<T>(path).template Get<Text>().GetText();
    }
    template <class T>
    static Sprite PictureAt(std::string_view path) {
        return Part<T>(path).template Get<Image>().GetSprite();
    }
    template <class T>
    void Tap(std::string_view path) {
        game.Tap(*Part<T>(path));
    }

    static void SetTotals(const std::vector<int>& totals) { GetModel<IRoundInfo>()->PreScore()->SetValue(totals); }

    /// Each analytics event as its name and values, with spaces between.
    std::vector<std::string> reports;
    std::vector<std::string> events;
    std::vector<std::string> links;

private:
    class Recorder final : public IAnalyticsClient {
    public:
        explicit Recorder(std::vector<std::string>& reports) : reports(reports) {}

        void CheckAndFixDependencies(std::function<void(EDependencyStatus)> answer) override {
            answer(EDependencyStatus::Available);
        }
        const AnalyticsApp& DefaultApp() const override { return app; }
        void LogEvent(std::string name, std::vector<AnalyticsParameter> parameters) override {
            if (name.find("attribution") != std::string::npos) return;  // It comes by a timer of its own.
            for (const auto& parameter : parameters) name += " " + parameter.value;
            reports.push_back(std::move(name));
        }

    private:
        std::vector<std::string>& reports;
        AnalyticsApp app{"recorder"};
    };
};

}  // namespace Main

// Every screen in every language, on the narrowest screen: its words can be read, and its buttons can be hit.
#include <regex>

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/ILocalizationSystem.h"
#include "devtools/HomeStage.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/scene/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "progress/model/IExpSystem.h"
#include "progress/popup/ExpCollectUIForm.h"
#include "progress/popup/FinalUIForm.h"
#include "progress/popup/RoundOverUIForm.h"
#include "progress/popup/RuleInfoDetail.h"
#include "progress/screen/AchievementDetailItem.h"
#include "support/GameTest.h"
#include "table/form/BattleTopUIForm.h"
#include "tutorial/GuidanceTimeline.h"
#include "tutorial/GuidanceTopUIForm.h"

namespace Main {
namespace {

// Held against the shorter side of a button, so one that reaches 200 by 90 fails however wide it
// is.
constexpr float SmallestTouchTarget = 96;
/// A label may shrink to fit, but not so far that it is hard to read.
constexpr float SmallestFontSize = 24;
// How far a button may stick out past the left or right edge before it counts as cut off.
constexpr float Rounding = 2;

/// Whether Latin letters are left, besides those that are the same in every language.
bool HasLatinWords(const std::string& text) {
    // Tags go as well, because the letters inside them are never shown. "Lv 5" becomes " 5" and
    // passes, while "Level 5" contains none of these words, keeps its letters and is reported.
    static const std::regex Everywhere("ONE|Vantor|GUEST|Pt|Lv|<[^>]*>");
    static const std::regex Latin("[A-Za-z]");
    // A title is excused only when it is the whole text; the same name inside a longer sentence
    // still counts as Latin.
    const auto isTitle = [&](EExpTitle title) { return EnumName(title) == text; };
    return std::ranges::none_of(EnumValues<EExpTitle>(), isTitle) &&
           std::regex_search(std::regex_replace(text, Everywhere, ""), Latin);
}

// The parameter is the language code. A test opens a form, lets ExpectEverythingFits switch on and
// measure all that hangs below it, and then uses ExpectRoomFor on labels whose words depend on the
// state of the game.
class ScreenFitTest : public testing::TestWithParam<std::string>, public CapturedLog {
protected:
    static std::string Localized(const std::string& key) {
        return GetSystem<ILocalizationSystem>()->GetLocalization(key);
    }

    // The checks do not stop the test, so one run reports all the labels that fail, each with its
    // path and words from the trace.
    static void ExpectReadable(const Text& text) {
        SCOPED_TRACE(text.Owner().Path() + ": " + text.GetText());
        EXPECT_FALSE(text.Overflows());
        // Needed beside the overflow check: a label that shrinks until its words fit no longer
        // overflows, however tiny they have become.
        EXPECT_GE(text.FittedFontSize(), SmallestFontSize);
        // Among Cyrillic, a raw key or a text that was never translated stands out.
        if (GetParam() == "ru") EXPECT_FALSE(HasLatinWords(text.GetText()));
    }

    static void ExpectTouchable(const Button& button) {
        SCOPED_TRACE(button.Owner().Path());
        const Rect bounds = ScreenBounds(button.Owner());
        // The padding is in the button's own units, so it is turned into a share of the button's
        // size before it widens the bounds on the screen. A button of 80 by 60 with a padding of
        // 10, drawn at 1.5 times its size, has bounds of 120 by 90 and a reach of 120 * 1.25 = 150
        // by 90 * 1.33 = 120.
        const Vec2 reach = bounds.Size() * (Vec2(1) + 2.F * button.raycastPadding / button.Owner().Size());
        EXPECT_GE(std::min(reach.x, reach.y), SmallestTouchTarget);
        // Only the sides are held to the screen; nothing here limits how high or low a button
        // lies.
        EXPECT_GE(bounds.min.x, -Rounding);
        EXPECT_LE(bounds.max.x, Screen::Width() + Rounding);
    }

    /// A label that the form fills later, with each of the texts that it may get.
    static void ExpectRoomFor(Text& label, std::initializer_list<const char*> keys) {
        // No frame passes between setting a text and measuring it, so Text has to answer for the
        // new words at once. The label keeps the last of them.
        for (const auto* key : keys) {
            label.SetText(Localized(key));
            ExpectReadable(label);
        }
    }

    /// Shows every page and board of a screen at once, and measures them.
    void ExpectEverythingFits(SceneObject& screen) {
        // A child is shown only while all its parents are active, so the walk goes from each label
        // up to the screen, which is itself left alone. A button without any label below it is not
        // switched on here.
        for (auto* text : screen.GetAllInChildren<Text>()) {
            for (auto* object = &text->Owner(); object != &screen; object = object->Parent()) {
                object->SetActive(true);
                // At scale 0 an object takes no room, and a button in it would be measured as
                // having no width.
                if (object->LocalScale().x == 0) object->SetLocalScale(1);
            }
        }
        // Gives the parts just switched on half a second to lay themselves out. Both lists are
        // fetched afterwards, so they include what appeared in that time.
        game.Advance(0.5F);
        for (const auto* text : screen.GetAllInChildren<Text>()) ExpectReadable(*text);
        for (const auto* button : screen.GetAllInChildren<Button>()) ExpectTouchable(*button);
    }

    // The key must name a form that exists once the 0.6 seconds are over, because the result of
    // the lookup is used directly.
    SceneObject& Open(const std::string& key) {
        UIManager::Instance().OpenUIForm(key);
        game.Advance(0.6F);
        return UIManager::Instance().TryGetUIForm(key)->GetSceneObject();
    }

    // The form is opened twice: the first call hands over `fill`, the second goes by key to wait
    // for the form and find it. This works only while the name of the type is also the key of the
    // form.
    template <class T>
    T& Open(std::function<void(T&)> fill = {}) {
        UIManager::Instance().OpenUIForm<T>(std::move(fill));
        return *Open(TypeName<T>()).template Get<T>();
    }

    // GoogleTest sets the parameter before it constructs the fixture, so the game can start in the
    // language under test.
    GameDriver game{{.languageCode = GetParam(), .size = glm::ivec2(360, 840)}};
};

// The code becomes part of the test's name, as in ScreenFitTest.TheResults/ru, and GoogleTest
// accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(, ScreenFitTest, testing::Values("en", "fr", "ru", "pt", "de", "es", "ja", "ko", "it"),
                         [](const auto& info) { return info.param; });

TEST_P(ScreenFitTest, TheTableAndItsPopups) {
    game.LaunchToTable();
    auto& table = Open<BattleTopUIForm>();
    ExpectEverythingFits(table.Owner());
    ExpectRoomFor(*table.GetElement<RichText>(BattleTopUIForm::EElement::RTX_HintWords),
                  {"HintDrawCards", "HintSelectColor"});

    // What runs on scaled time stands still while the popups are measured. WholeBattleTest expects
    // the same scale of 0 while a popup of the table is open.
    Time::SetScale(0);
    for (const auto* key : {"GameRuleUIForm", "BasicRuleUIForm", "ArchiveConfirmUIForm", "ExitConfirmUIForm",
                            "ExchangeCardUIForm", "SettingsUIForm", "PersonalInformationUIForm"}) {
        ExpectEverythingFits(Open(key));
    }

    SceneObject& rules = Open("RuleSettingsUIForm");
    ExpectEverythingFits(rules);
    auto& detail = *rules.GetInChildren<RuleInfoDetail>();
    for (const auto rule : EnumValues<ECustomRuleType>()) {
        // Nothing awaits the call; the half second inside ExpectEverythingFits is what gives the
        // panel time to fill.
        detail.OpenDetail(rule).Forget();
        ExpectEverythingFits(detail.Owner());
    }
}

TEST_P(ScreenFitTest, TheResults) {
    game.LaunchToTable();
    // The second place takes all the points: 340 and 499 make 839, so the labels get numbers of
    // three digits.
    constexpr RoundOverInfo Disaster{{{0, 340, 0, 0}}, {{0, 499, 0, 0}}, {{0, 839, 0, 0}}};
    auto& experience = Open<ExpCollectUIForm>([&](ExpCollectUIForm& form) {
        // Taking the award from the real system gives the form a change and an item that belong
        // together. A score of 0 is graded Perfect.
        const ExpAward award = GetSystem<IExpSystem>()->CollectExp(0);
        form.roundOverInfo = Disaster;
        form.expChange = award.change;
        form.expItem = award.items.front();
    });
    ExpectEverythingFits(experience.Owner());
    ExpectRoomFor(*experience.GetElement<RichText>(ExpCollectUIForm::EElement::RTX_ExpWord),
                  {"Perfect", "Excellent", "Great", "Good"});

    const auto endTheBattle = [&](RoundOverUIForm& form) { form.SetRoundOverInfo(Disaster, true, 0); };
    ExpectEverythingFits(Open<RoundOverUIForm>(endTheBattle).Owner());

    auto& podium = Open<FinalUIForm>([](FinalUIForm& form) { std::ranges::reverse(form.rankUnit); });
    ExpectEverythingFits(podium.Owner());
    ExpectRoomFor(*podium.GetElement<RichText>(FinalUIForm::EElement::RTX_FinalWords), {"FinalRank_Podium"});

    for (const auto* key : {"RankListUIForm", "RatingUIForm", "ReviewUIForm"}) ExpectEverythingFits(Open(key));
}

TEST_P(ScreenFitTest, TheHomeScreenAndWhatItLeadsTo) {
    HomeStage::Launch(game);
    HomeStage::GiveSampleProgress();

    SceneObject& gallery = HomeStage::OpenGallery();
    game.Advance(1);
    ExpectEverythingFits(gallery);
    game.Tap(*gallery.Find("Next"));
    game.Advance(2);
    ExpectEverythingFits(gallery);

    SceneObject& home = Open("HomeUIForm");  // Piece by piece, because its spare page lies off the screen.
    for (const auto* path : {"Top", "Bottom", "Center/TargetSwitch", "Center/BattleEntry/HowToPlay",
                             "Center/BattleEntry/GameEntries/GameEntryGroup"}) {
        ExpectEverythingFits(*home.Find(path));
    }

    SceneObject& exhibition = Open("AchievementExhibitionUIForm");
    ExpectEverythingFits(exhibition);
    auto& card = *exhibition.GetInChildren<AchievementDetailItem>();
    // One card is refilled with each achievement in turn, so names that do not show at first are
    // measured too.
    for (const auto element : EnumValues<EAchievementElement>()) {
        card.ShowAchievementItem(element);
        ExpectReadable(*card.itemName);
    }
    // The space at the end of "Collect " is part of the key.
    ExpectRoomFor(*card.collectName, {"NotEnable", "Achieving", "Completed", "Collect "});

    for (const auto* key : {"MenuUIForm", "RewardUIForm", "AchievementNotifyUIForm"}) ExpectEverythingFits(Open(key));
}

TEST_P(ScreenFitTest, TheTutorial) {
    HomeStage::Launch(game);
    for (const auto* key : {"GuideEnterUIForm", "GuidanceMiddleUIForm", "GuidePenaltyUIForm", "GuideExitUIForm"}) {
        ExpectEverythingFits(Open(key));
    }

    auto& top = Open<GuidanceTopUIForm>();
    ExpectEverythingFits(top.Owner());
    // The words keep their size and take the height that they need, so only the bubble can be too small for them.
    constexpr float Rim = 20;
    const RichText& words = *top.GetElement<RichText>(GuidanceTopUIForm::EElement::RTX_GuideWord);
    // The steps count from 1, and the last one is included.
    for (int step = 1; step <= GuidanceTimeline::TotalProgress; ++step) {
        top.PlayGuideWords(Localized(fmt::format("GuideWord{}", step)), 1);
        ExpectReadable(words);
        // The rim is kept above and below: in a bubble 300 high the words may take up to 260.
        EXPECT_LE(words.Owner().Size().y, words.Owner().Parent()->Size().y - 2 * Rim) << words.GetText();
    }
}

}  // namespace
}  // namespace Main

// The three boards of the tutorial: its offer, its example of a result, and its end.
#include "app/form/Kit.h"
#include "app/service/ILocalizationSystem.h"
#include "engine/animation/Animation.h"
#include "engine/core/Format.h"
#include "progress/popup/Standings.h"
#include "progress/popup/row/RoundOverItem.h"
#include "rules/definition/Constants.h"
#include "tutorial/GuidanceForms.h"
#include "tutorial/GuideEnterUIForm.h"
#include "tutorial/GuideExitUIForm.h"
#include "tutorial/GuidePenaltyUIForm.h"

namespace Main {
namespace {

constexpr Vec2 ChoiceSize{560, 132};
constexpr float FirstChoiceY = -220;
constexpr float SecondChoiceY = -370;

/// A little table, on which a hand of cards opens.
void BuildFan(Builder board) {
    constexpr std::array Faces{"card/Red_1", "card/Orange_Plus2", "card/Black_CustomSuit", "card/Green_Flip",
                               "card/Blue_7"};
    constexpr float DegreesApart = 11;
    constexpr float Radius = 560;
    const auto felt = Kit::Picture(board, "Felt", "guide/felt", {720, 340}).At(0, 220);
    Clip open;
    for (int i = 0; const auto* face : Faces) {
        const auto name = fmt::format("Card{}", i);
        const auto arm = felt.Child(name).At(0, 22 - Radius);
        const auto card = arm.Child("Card").At(0, Radius).Scale(0.66F);
        Kit::Picture(card, "Shadow", "card/shadow");
        Kit::Picture(card, "Face", face);
        const float place = static_cast<float>(i++) - (Faces.size() - 1) / 2.F;
        open[name].Turn({{0, 0}, {0.15, 0}, {0.65, -place * DegreesApart, EEase::OutBack}});
    }
    felt.With<Animation>(open.Unscaled(), EAutoPlay::OnEnable);
}

/// Leaves room for two buttons, one above the other.
Builder BuildQuestionBoard(Builder form, std::string questionKey) {
    const auto board = Kit::Panel(form, "Board", {860, 1000}).Title("Tutorial");
    BuildFan(board);
    Kit::Label(board, "Question", {720, 136}, Kit::FontSize::Heading).Text(std::move(questionKey)).At(0, -50);
    return board;
}

void BuildEnter(Builder form) {
    AddForm<GuideEnterUIForm>(form, {EUIOpenType::Over});
    const auto board = BuildQuestionBoard(form, "GuideEnterText");
    Kit::Button(board, "Watch", Kit::Green, ChoiceSize).Text("WatchTutorial").At(0, FirstChoiceY);
    Kit::Button(board, "Know", Kit::Blue, ChoiceSize).Text("PlayNow").At(0, SecondChoiceY);
}

void BuildExit(Builder form) {
    AddForm<GuideExitUIForm>(form, {EUIOpenType::Over});
    form.Child("Dimming").Stretch().Add<Image>(Constants::Colors::Mask).raycastTarget = true;
    const auto board = BuildQuestionBoard(form, "GuideExitText");
    Kit::Button(board, "PlayNow", Kit::Green, ChoiceSize).Text("PlayNow").At(0, FirstChoiceY);
    Kit::Button(board, "Rewatch", Kit::Blue, ChoiceSize).Text("Rewatch").At(0, SecondChoiceY);
}

/// The standings of a real round, except that each row carries its rank with it.
void BuildRanks(Builder board) {
    const auto grid = BuildStandings(board).At(0, 130);
    for (const EUnit unit : UnitExt::All) {
        const int seat = UnitExt::Index(unit);
        const auto place = grid.Find(fmt::format("Place{}", seat + 1)).Inactive();
        const auto row = grid.Find(fmt::format("PenaltyItem{}", seat));
        row.Get<RoundOverItem>().avatar->SetSprite(Guidance::AvatarOf(unit));
        Kit::Label(row, "Rank", {96, 96}, Kit::FontSize::Title)
            .Words(std::to_string(seat + 1))
            .At(place->AnchoredPosition().x, 0);
    }
    // Where rows cross, the human's stays in sight.
    grid.Find("PenaltyItem0")->SetAsLastSibling();
}

/// It has no dimming of its own, and lies low, so that the speech bubble can still be read.
void BuildPenalty(Builder form) {
    AddForm<GuidePenaltyUIForm>(form, {EUIOpenType::Over});
    const auto board = Kit::Panel(form, "Board", {930, 1150}).At(0, -70);
    board.Ribbon().Anchor(Anchor::Top).At(0, 0)->SetParent(&*board, EKeep::Local);
    BuildRanks(board);

    const auto condition = GetSystem<ILocalizationSystem>()->GetLocalization("BattleFinishHint");
    Kit::Label(board, "FinishCondition", {800, 110}, Kit::FontSize::Small)
        .Words(Format(condition, static_cast<int>(EWinTarget::_200)))
        .Tint(Kit::Palette::FadedInk)
        .At(0, -290);
    Kit::Button(board, "Continue", Kit::Green, {480, 136}).Text("Continue").At(0, -440);
}

const Template EnterTemplate{"GuideEnterUIForm", BuildEnter};
const Template ExitTemplate{"GuideExitUIForm", BuildExit};
const Template PenaltyTemplate{"GuidePenaltyUIForm", BuildPenalty};

}  // namespace
}  // namespace Main

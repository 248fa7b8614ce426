/*
 * Fills a sample standings board, then moves its rows to their new ranks. AfterInitialize starts
 * ShowResult, which locks the Continue button, collects from curRank the rows that change place,
 * fills in the players, and waits for the movement before it unlocks the button. Row keys are
 * computed from the order of EElement, so that enum, Elements and curRank have to change together.
 */
#include "tutorial/GuidePenaltyUIForm.h"

#include "SimpleFramework/ui/UIManager.h"
#include "app/service/ILocalizationSystem.h"
#include "common/IAnimationUtility.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/popup/row/RoundOverItem.h"
#include "rules/definition/Constants.h"
#include "rules/unit/IUnitSystem.h"
#include "tutorial/GuidanceForms.h"

namespace Main {
namespace {

using EElement = GuidePenaltyUIForm::EElement;

// Row and rank keys alternate in EElement, so those of one kind lie two apart: from
// CS_Unit0_RoundPenaltyItem, which is 2, index 2 gives 2 + 2 * 2 = 6, CS_Unit2_RoundPenaltyItem.
// The range check keeps a bad index from turning into the key of some other element.
EElement OfRow(EElement first, int index) {
    constexpr int ElementsPerRow = 2;
    if (index < 0 || index >= UnitExt::Count) throw std::out_of_range("index");
    return static_cast<EElement>(static_cast<int>(first) + ElementsPerRow * index);
}

std::string NameOf(EUnit unit) {
    if (unit == UnitExt::Human) return GetSystem<IUnitSystem>()->GetPlayerName();
    // The list has no entry for the human, so seat 1 takes entry 0.
    return std::string(Constants::Guidance::othersName.at(UnitExt::Index(unit) - 1));
}

}  // namespace

EElement GuidePenaltyUIForm::PenaltyItem(int index) {
    return OfRow(CS_Unit0_RoundPenaltyItem, index);
}

EElement GuidePenaltyUIForm::RankItem(int index) {
    return OfRow(RTX_Rank0, index);
}

ElementTable GuidePenaltyUIForm::Elements() const {
    ElementTable table{
        {RTX_Title, "Board/Title", Kind<RichText>},
        {RTX_BattleFinishHint, "Board/FinishCondition", Kind<RichText>},
        {BTN_Continue, "Board/Continue", Kind<Button>},
    };
    for (int row = 0; row < UnitExt::Count; ++row) {
        const auto path = fmt::format("Board/CenterGrid/PenaltyItem{}", row);
        table.push_back({PenaltyItem(row), path, Kind<RoundOverItem>});
        table.push_back({RankItem(row), path + "/Rank", Kind<RichText>});
    }
    return table;
}

void GuidePenaltyUIForm::AfterInitialize() {
    BaseControllerUIForm::AfterInitialize();
    OnClick(BTN_Continue, [this] { PenaltyConfirmed(); });
    ShowResult().Forget();
}

void GuidePenaltyUIForm::PenaltyConfirmed() {
    UIManager::Instance().CloseUIForm(*this).Forget();
}

Task<> GuidePenaltyUIForm::ShowResult() {
    const auto button = GetElement<Button>(BTN_Continue);
    button->SetInteractable(false);
    GetElement<RichText>(RTX_Title)->SetText(Format(localizationSystem->GetLocalization("Round"), 1));
    RankChangeInfo();
    for (const EUnit unit : UnitExt::All) SetPlayer(unit);
    // With no row to move there is nothing to wait for. The group is the one the top form uses, so
    // stopping it there stops this movement too.
    if (!rankChangeDic.empty()) co_await animationUtility->AniAwaiter(ChangeRankTween(), Guidance::Group);
    button->SetInteractable(true);
}

/// A first round in which nobody has scored yet.
void GuidePenaltyUIForm::SetPlayer(EUnit unit) const {
    GetElement<RoundOverItem>(PenaltyItem(UnitExt::Index(unit)))->SetPlayer(unit, NameOf(unit), 0, 0);
}

void GuidePenaltyUIForm::RankChangeInfo() {
    rankChangeDic.clear();
    for (int row = 0; row < UnitExt::Count; ++row) {
        // With curRank at 1, 3, 2, 0 the map holds 0 to 1, 1 to 3 and 3 to 0; row 2 stays where it
        // is and gets no entry.
        if (curRank[row] != row) rankChangeDic.emplace(row, curRank[row]);
    }
}

Tween GuidePenaltyUIForm::ChangeRankTween() const {
    constexpr float Start = 0.3F;
    constexpr float Duration = 0.5F;
    const auto rowObject = [this](int row) -> SceneObject& {
        return GetElement<RoundOverItem>(PenaltyItem(row))->Owner();
    };
    auto change = Tweens::NewSequence(this);
    for (const auto& [from, to] : rankChangeDic) {
        const auto count = [label = GetElement<RichText>(RankItem(from)), from, to](float progress) {
            // The cast below cuts off the fraction: from row 3 to row 0 the rank runs from 4 to 1,
            // and halfway 4 - 1.5 = 2.5 shows as 2.
            const float rank = static_cast<float>(from + 1) + Clamp01(progress) * static_cast<float>(to - from);
            label->SetText(std::to_string(static_cast<int>(rank)));
        };
        // The targets are read while the sequence is being built, before a row has moved, so each
        // is the original place of the row it names. The common start time makes the rows move and
        // count together.
        change.Insert(Start, Tweens::AnchorMove(rowObject(from), rowObject(to).AnchoredPosition(), Duration))
            .Insert(Start, Tweens::Progress(this, Duration, count));
    }
    return change;
}

}  // namespace Main

/*
 * Fills the profile popup and carries the player's changes back into the model. BeforePopup
 * connects the buttons and the name field, ties the statistics to the round and game counters, and
 * creates the entries of both lists. A new avatar or name goes into the player's data at once,
 * while writing to storage waits until Close. The two detail boards share ShowPanel, which folds
 * or unfolds a board and switches its mask.
 */
#include "progress/popup/PersonalInformationUIForm.h"

#include <algorithm>

#include "common/IPersistenceUtility.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Format.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "progress/model/IExpInfo.h"
#include "progress/model/IExpSystem.h"
#include "progress/model/IStatisticInfo.h"
#include "progress/popup/ProfileItems.h"
#include "rules/unit/IUnitInfo.h"
#include "rules/unit/IUnitSystem.h"
#include "rules/unit/IVirtualSystem.h"

namespace Main {
namespace {

constexpr int LevelsPerTitle = 5;
// The level that earns the highest title. GenerateAllTitles neither lists a title nor announces a
// locked one beyond it.
constexpr int LastTitleLevel = static_cast<int>(EExpTitle::Grandmaster) * LevelsPerTitle;
constexpr float FoldSeconds = 0.3F;

Observable<UnitData>& Player() {
    return GetModel<IUnitInfo>()->PlayerUnit();
}

const std::vector<VirtualAvatar>& Photos() {
    return GetSystem<IVirtualSystem>()->GetPhotoConfig().photos;
}

IStatisticInfo& Statistics() {
    return *GetModel<IStatisticInfo>();
}

bool HasPlayed() {
    return Statistics().TotalGame().Get() > 0;
}

// Call this only when HasPlayed is true, as the number of games is the divisor. The conversion to
// float keeps the fraction: 45 rounds in 10 games give 4.5, where whole numbers would give 4.
float PerGame(int total) {
    return static_cast<float>(total) / static_cast<float>(Statistics().TotalGame().Get());
}

}  // namespace

// Each path follows the object names given in the popup's template, so renaming an object there
// means changing its path here.
ElementTable PersonalInformationUIForm::Elements() const {
    const std::string statistics = "Panel/Board/Center/Scroll View/Viewport/Content/Statistical/";
    return {
        {BTN_Close, "Close", Kind<Button>},
        {RTX_GameWon, statistics + "GameWon/Value", Kind<RichText>},
        {RTX_GameLost, statistics + "GameLost/Value", Kind<RichText>},
        {RTX_RoundComplete, statistics + "RoundComplete/Value", Kind<RichText>},
        {RTX_LowScore, statistics + "LowScore/Value", Kind<RichText>},
        {RTX_AverageScroe, statistics + "AverageScroe/Value", Kind<RichText>},
        {RTX_LongestWinningStreak, statistics + "LongestWinningStreak/Value", Kind<RichText>},
        {RTX_MostRound, statistics + "MostRound/Value", Kind<RichText>},
        {RTX_AverageRound, statistics + "AverageRound/Value", Kind<RichText>},
        {GO_UserName, "Panel/Board/Top/Avatar/UserInfo/UserName", Kind<SceneObject>},
        {BTN_NameEditor, "Panel/Board/Top/Avatar/UserInfo/EditName", Kind<Button>},
        {CS_ChangeName_RTX_InputField, "Panel/Board/Top/Avatar/UserInfo/ChangeName", Kind<InputField>},
        {BTN_HeadEditor, "Panel/Board/Top/Avatar/HeadEditor", Kind<Button>},
        {BTN_Title, "Panel/Board/Top/Title/BG", Kind<Button>},
        {RTX_TitleValue, "Panel/Board/Top/Title/SelectedTitle", Kind<RichText>},
        {BTN_HeadMask, "Panel/Head", Kind<Button>},
        {RT_Head, "Panel/Head/BG", Kind<SceneObject>},
        {SR_Head, "Panel/Head/BG/Scroll View", Kind<ScrollRect>},
        {GO_HeadContent, "Panel/Head/BG/Scroll View/Viewport/Content", Kind<SceneObject>},
        {BTN_TitleDetailMask, "Panel/TitleDetailPanel", Kind<Button>},
        {RT_TitleDetail, "Panel/TitleDetailPanel/ TitleDetail", Kind<SceneObject>},
        {RT_TitleDetailContent, "Panel/TitleDetailPanel/ TitleDetail/Scroll View/Viewport/Content", Kind<SceneObject>},
    };
}

void PersonalInformationUIForm::BeforePopup() {
    OnClick(BTN_HeadEditor, [this] { OpenHeads(); });
    OnClick(BTN_HeadMask, [this] { CloseHeads(); });
    OnClick(BTN_Title, [this] { OpenTitles(); });
    OnClick(BTN_TitleDetailMask, [this] { CloseTitles(); });
    OnClick(BTN_Close, [this] { Close(); });
    OnClick(BTN_NameEditor, [this] { OnChangeName(); });
    GetElement<InputField>(CS_ChangeName_RTX_InputField)->onEndEdit.Connect(*this, [this](const std::string& name) {
        OnNameChanged(name);
    });

    GetElement<RichText>(RTX_TitleValue)->SetText(EnumName(GetModel<IExpInfo>()->SelectedTitle().Get()));
    // A change of either counter redraws the whole board, since the shares and averages depend on
    // them. The scores, the wins and the streak have no listener here, so a new value of theirs
    // appears with the next change of a counter.
    for (auto* count : {&Statistics().TotalRound(), &Statistics().TotalGame()}) {
        count->RegisterWithInitValue(*this, [this](int) { UpdateAllStat(); });
    }
    GenerateAllAvatars();
    GenerateAllTitles();
}

// Leaves through Close, so a name still being typed and the save are handled as they are for the
// close button.
Task<bool> PersonalInformationUIForm::OnExit() {
    Close();
    return FromResult(true);
}

void PersonalInformationUIForm::UpdateAllStat() {
    UpdateGameCompleteStat();
    UpdateRoundCompleteStat();
    UpdateScoreStat();
    UpdateWinStreak();
    UpdateRoundPerGame();
}

void PersonalInformationUIForm::UpdateGameCompleteStat() {
    const int won = Statistics().WinGame().Get();
    // With 7 wins in 20 games this shows "7 (35.00%)", and the next line shows 13 lost. Before the
    // first game there is nothing to divide by, so a fixed text stands in.
    ShowStat(RTX_GameWon, HasPlayed() ? Format("{0} ({1:F2}%)", won, PerGame(won) * 100) : "0(-)");
    ShowStat(RTX_GameLost, std::to_string(HasPlayed() ? Statistics().TotalGame().Get() - won : 0));
}

void PersonalInformationUIForm::UpdateRoundCompleteStat() {
    ShowStat(RTX_RoundComplete, std::to_string(Statistics().TotalRound().Get()));
}

void PersonalInformationUIForm::UpdateScoreStat() {
    const int lowest = Statistics().MinimumScore().Get();
    // A negative minimum is shown as a dash, just like having no games at all. A lowest score of 0
    // is a real result and is shown.
    ShowStat(RTX_LowScore, HasPlayed() && lowest >= 0 ? std::to_string(lowest) : "-");
    ShowStat(RTX_AverageScroe, HasPlayed() ? Format("{0:F2}", PerGame(Statistics().TotalScore().Get())) : "-");
}

void PersonalInformationUIForm::UpdateWinStreak() {
    ShowStat(RTX_LongestWinningStreak, std::to_string(Statistics().LongestWinningStreak().Get()));
}

void PersonalInformationUIForm::UpdateRoundPerGame() {
    ShowStat(RTX_MostRound, std::to_string(HasPlayed() ? Statistics().MaxRounds().Get() : 0));
    ShowStat(RTX_AverageRound, HasPlayed() ? Format("{0:F2}", PerGame(Statistics().TotalRound().Get())) : "0");
}

void PersonalInformationUIForm::ShowStat(EElement label, const std::string& text) {
    GetElement<RichText>(label)->SetText(text);
}

void PersonalInformationUIForm::GenerateAllAvatars() {
    const int count = static_cast<int>(Photos().size());
    const int current = Player().Get().photoId;
    // Rounds up so that a last row that is only partly filled still counts: 10 avatars give (10 +
    // 3) / 4 = 3 rows and a height of 600.
    const int rows = (count + AvatarsPerRow - 1) / AvatarsPerRow;
    SceneObject& content = *GetElement<SceneObject>(GO_HeadContent);
    content.SetSize({content.Size().x, static_cast<float>(rows) * AvatarRowHeight});

    for (int photoId = 0; const auto& photo : Photos()) {
        const auto& item = heads.emplace_back(avatarTemplate->Instantiate(&content).Get<HeadSelectItem>());
        item->UpdateAvatar(photo.sprite, photoId == current);
        // The id is captured by value because the loop goes on counting; a reference would outlive
        // the variable.
        item->AddButtonListener([this, photoId] { ChooseAvatar(photoId); });
        ++photoId;
    }

    // Scrolls towards the current avatar, where 1 stands for the first row. With 20 avatars and
    // number 9 chosen, the row is 2 of 5, the depth 0.4 and the position 0.6. Fewer than four
    // avatars make no full row, so the depth stays 0 instead of dividing by zero.
    const int currentRow = current / AvatarsPerRow;
    const int fullRows = count / AvatarsPerRow;
    const float depth = fullRows > 0 ? static_cast<float>(currentRow) / static_cast<float>(fullRows) : 0;
    GetElement<ScrollRect>(SR_Head)->SetVerticalNormalizedPosition(1 - Clamp01(depth));
}

void PersonalInformationUIForm::ChooseAvatar(int photoId) {
    const auto chosen = static_cast<std::size_t>(photoId);
    UnitData player = Player().Get();
    player.photoId = photoId;
    // An id outside the list throws here, before the model is touched. Picture and gender are
    // changed on a copy and set together, so a listener does not see one without the other.
    player.gender = Photos().at(chosen).sex;
    Player().Set(std::move(player));
    // Entries were created in the order of the photos, so one index serves both lists. Redrawing
    // them all also takes the mark off the previous choice.
    for (std::size_t i = 0; i < heads.size(); ++i) heads[i]->UpdateAvatar(Photos()[i].sprite, i == chosen);
}

void PersonalInformationUIForm::GenerateAllTitles() {
    auto* expInfo = GetModel<IExpInfo>();
    const auto newItem = [this] {
        return titleTemplate->Instantiate(GetElement<SceneObject>(RT_TitleDetailContent).Get()).Get<TitleItem>();
    };
    int level = 0;
    // At level 12 this lists the titles of levels 0, 5 and 10 and leaves the loop with 15, the
    // first level not yet reached. That one becomes the locked entry below. Once the last title is
    // earned, the counter ends beyond LastTitleLevel and no locked entry follows.
    for (; level <= std::min(expInfo->CurrentLevel(), LastTitleLevel); level += LevelsPerTitle) {
        const EExpTitle title = GetSystem<IExpSystem>()->TitleOfLevel(level);
        newItem()->SetTitle(title, title == expInfo->SelectedTitle().Get());
    }
    if (level <= LastTitleLevel) newItem()->SetNextTitle(level);
}

void PersonalInformationUIForm::OnChangeName() {
    GetElement<SceneObject>(GO_UserName)->SetActive(false);
    const auto field = GetElement<InputField>(CS_ChangeName_RTX_InputField);
    // The template leaves the field inactive, so it is switched on before it gets the current name
    // and the focus.
    field->Owner().SetActive(true);
    field->SetText(GetSystem<IUnitSystem>()->GetPlayerName());
    field->Focus();
}

// Runs whenever editing ends, which includes the EndEdit call in Close. It undoes the swap made by
// OnChangeName and stores the name in the model; the save in Close relies on this having happened
// first.
void PersonalInformationUIForm::OnNameChanged(const std::string& newName) {
    GetElement<SceneObject>(GO_UserName)->SetActive(true);
    GetElement<InputField>(CS_ChangeName_RTX_InputField)->Owner().SetActive(false);
    UnitData player = Player().Get();
    player.name = newName;
    Player().Set(std::move(player));
}

void PersonalInformationUIForm::ShowPanel(const DetailPanel& panel, bool isOpen) {
    // While the board is open its mask takes every touch over the popup, and a touch on it shuts the board.
    GetElement<Button>(panel.mask)->raycastTarget = isOpen;
    const std::string id = EnumName(panel.group);
    // An unfolding that is still under way is stopped by its id, so it does not pull the scale
    // against the folding that starts next.
    if (!isOpen) Tweens::Kill(id);
    Tweens::Scale(*GetElement<SceneObject>(panel.board), isOpen ? Vec3(1) : FoldedScale, FoldSeconds)
        .SetId(id)
        .SetUnscaled();
}

void PersonalInformationUIForm::Close() {
    // The close button and OnExit both lead here, and this check keeps the save and the closing
    // from being done twice.
    if (!ActOnce()) return;
    // A name that is still being typed belongs in this save.
    GetElement<InputField>(CS_ChangeName_RTX_InputField)->EndEdit();
    GetUtility<IPersistenceUtility>()->Save();
    CloseSelf().Forget();
}

}  // namespace Main

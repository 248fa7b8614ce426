// The player's profile: name and avatar, which are changed here, the titles earned, and the statistics.
#pragma once

#include <vector>

#include "common/EAnimationGroup.h"
#include "progress/popup/BasePopupUIForm.h"

namespace Main {

class HeadSelectItem;

class PersonalInformationUIForm final : public BasePopupUIForm<PersonalInformationUIForm> {
public:
    enum class EElement {
        BTN_Close,
        RTX_GameWon,
        RTX_GameLost,
        RTX_RoundComplete,
        RTX_LowScore,
        RTX_AverageScroe,
        RTX_LongestWinningStreak,
        RTX_MostRound,
        RTX_AverageRound,
        GO_UserName,
        BTN_NameEditor,
        CS_ChangeName_RTX_InputField,
        BTN_HeadEditor,
        BTN_Title,
        RTX_TitleValue,
        BTN_HeadMask,
        RT_Head,
        SR_Head,
        GO_HeadContent,
        BTN_TitleDetailMask,
        RT_TitleDetail,
        RT_TitleDetailContent,
    };

    static constexpr int AvatarsPerRow = 4;
    static constexpr float AvatarRowHeight = 200;
    /// Of a detail board that is shut.
    static constexpr Vec3 FoldedScale{0, 0.01F, 1};

    // Set by the template. The roots carry a `HeadSelectItem` and a `TitleItem`.
    const Template* avatarTemplate = nullptr;
    const Template* titleTemplate = nullptr;

private:
    using enum EElement;

    /// A board that unfolds over the popup, and the mask that shuts it when touched.
    struct DetailPanel {
        EElement mask;
        EElement board;
        EAnimationGroup::PersonalInfo group;
    };
    static constexpr DetailPanel HeadPanel{BTN_HeadMask, RT_Head,
                                           EAnimationGroup::PersonalInfo::PersonalInfo_HeadDetail};
    static constexpr DetailPanel TitlePanel{BTN_TitleDetailMask, RT_TitleDetail,
                                            EAnimationGroup::PersonalInfo::PersonalInfo_TitleDetail};

    ElementTable Elements() const override;
    void BeforePopup() override;
    Task<bool> OnExit() override;

    void UpdateAllStat();
    void UpdateGameCompleteStat();
    void UpdateRoundCompleteStat();
    void UpdateScoreStat();
    void UpdateWinStreak();
    void UpdateRoundPerGame();
    void ShowStat(EElement label, const std::string& text);

    void GenerateAllAvatars();
    void ChooseAvatar(int photoId);
    void GenerateAllTitles();
    void OnChangeName();
    void OnNameChanged(const std::string& newName);
    void OpenHeads() { ShowPanel(HeadPanel, true); }
    void CloseHeads() { ShowPanel(HeadPanel, false); }
    void OpenTitles() { ShowPanel(TitlePanel, true); }
    void CloseTitles() { ShowPanel(TitlePanel, false); }
    void ShowPanel(const DetailPanel& panel, bool isOpen);
    void Close();

    /// By photo id.
    std::vector<Ref<HeadSelectItem>> heads;
};

}  // namespace Main

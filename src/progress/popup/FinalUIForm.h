// The end of a battle: the podium, the human's place, and the ways on. Only its buttons leave it.
#pragma once

#include <array>

#include "progress/popup/BasePopupUIForm.h"
#include "rules/definition/Enums.h"

namespace Main {

/// It opens with all touches blocked, and lifts the block once the podium has been presented.
class FinalUIForm final : public BasePopupUIForm<FinalUIForm> {
public:
    enum class EElement {
        CG_Board,
        BTN_Menu,
        ANN_Platform,
        RTX_FinalWords,
        RTX_FinalRankWords,
        IMG_RankHeadBG0,
        IMG_RankHeadBG1,
        IMG_RankHeadBG2,
        CS_FinishHint,
        BTN_NextGame,
        PS_RibbonEffect,
        PS_RibbonEffect3D,
        CS_MoreGuide_MoreFuncGuide,
        BTN_NewGame,
    };

    /// The seats, best first.
    using Ranking = std::array<EUnit, UnitExt::Count>;

    /// Given by the opener.
    Ranking rankUnit = UnitExt::All;
    void SetRank(const Ranking& ranking) { rankUnit = ranking; }

    /// Sets off one firework, which goes back to the pool when it has burnt out.
    void StartFireworksPlay();

    Task<> OnClose() override;

private:
    using enum EElement;

    ElementTable Elements() const override;
    void BeforePopup() override;
    void AfterPopup() override;
    Task<bool> OnExit() override;

    void SetRankHead(EUnit unit, int rank);
    /// Until then the buttons look as ever, and do nothing.
    void AttachButtons();
    Task<> Present();
    Task<> RankAnim();
    /// Whether the guide to the further functions was shown.
    Task<bool> CheckAndGuide();
    void CheckAndOpenRate() const;
    static void EndFireworks(SceneObject& firework);

    Task<> NewGameClick();

    /// The human's place, from 0.
    int playerRank = 0;
};

}  // namespace Main

// The first popup after a round: the human's grade, stars that fill the experience bar, and a level-up if there is one.
#pragma once

#include "engine/animation/Tween.h"
#include "progress/popup/BasePopupUIForm.h"
#include "rules/definition/PlayRecords.h"
#include "rules/definition/ProgressConfig.h"

namespace Main {

/// It hands over to the round-over popup, and stays open and transparent under it until that closes both.
class ExpCollectUIForm final : public BasePopupUIForm<ExpCollectUIForm> {
public:
    enum class EElement {
        CG_UIForm,
        BTN_BgButton,
        ANR_ExpEffect,
        CS_ExpParticles_ExpParticlePlay,
        RT_ExpStar1,
        RT_ExpStar2,
        RT_ExpStar3,
        RT_ExpStar4,
        RT_ExpStar5,
        IMG_ExpWordValue,
        IMG_ExpWordPic,
        RTX_ExpWord,
        RT_ExpHead,
        RTX_LevelTitle,
        CS_ExpBar_Progress,
        RT_CurExpValue,
        RT_LevelStarPos,
        RTX_TotalExpValue,
        RTX_CurLevel,
        CG_LevelUp,
        RTX_LevelUpTo,
        GO_NewTitle,
        GO_NewTitleName,
        RTX_NewTitleName,
    };

    static constexpr int StarCount = 5;

    /// The state of the animator that presents the grade.
    static constexpr const char* GradeState = "ExpCollectLight@Init";

    // Given by the opener.
    RoundOverInfo roundOverInfo;
    ValueChange<LevelExp> expChange;
    ExpItem expItem;

    /// Spins a star along a straight line. It swells on the way and vanishes as it arrives.
    static Tween SingleStarFlyTween(SceneObject& star, Vec3 start, Vec3 end, float duration);

private:
    using enum EElement;

    ElementTable Elements() const override;
    float MaskFade() const override;
    void BeforePopup() override;
    void AfterPopup() override;
    /// Skips what is left of the show.
    Task<bool> OnExit() override;

    Task<> Present();
    Task<> CollectExpAni();
    /// The flying star of `index`, from 0.
    SceneObject& Star(int index) const;
    Tween StarFlight();
    Tween BarFill();
    void ShowLevel(int level);
    Task<> ShowLevelUpPanel();
    void ReportLevelUp();

    Task<> AutoClose();
    void ExpCollected();
    Task<> HandOver();

    bool isLevelUpReported = false;
};

}  // namespace Main

// The names under which animations are grouped. They also serve as tween ids, so no two share a name.
#pragma once

namespace Main::EAnimationGroup {

enum class Battle {
    Battle_Shuffle,
    Battle_Deal,
    Battle_DrawToDiscard,
    Battle_Reshuffle,
    Battle_SortHand_Unit,
    Battle_SortWaiting,
    Battle_PlayCard_Unit,
    Battle_ResetHandRotate,
    Battle_ChangeUnitScore,
    Battle_RoundOverUnitScore,
    Battle_PlayUnitRotate,
    Battle_FinalRank,
    Battle_ExpCollect_Fade,
    Battle_ExpCollect_Item,
    Battle_ExpCollect_ExpDown,
    Battle_ExpCollect_ExpBar,
    Battle_ExpCollect_ExpStar,
    Battle_ExpCollect_LevelUp,
    Battle_Speak,
    Battle_DrawArrows,
    Battle_ChooseCustomSuit,
    Battle_OneEffectParticles,
};

enum class PersonalInfo { PersonalInfo_HeadDetail, PersonalInfo_TitleDetail };

enum class Settings { Settings_Music, Settings_Sound, Settings_LeftHand };

}  // namespace Main::EAnimationGroup

/*
 * Registers the settings, rules and player information popups as showcases. Four of them open as
 * they are. The other two share one opener, which fills the statistics and experience models with
 * a made-up history, so that they have figures to show.
 */
#include "devtools/FormShowcase.h"
#include "progress/model/IExpInfo.h"
#include "progress/model/IStatisticInfo.h"
#include "progress/popup/ArchiveConfirmUIForm.h"
#include "progress/popup/BasicRuleUIForm.h"
#include "progress/popup/GameRuleUIForm.h"
#include "progress/popup/PersonalInformationUIForm.h"
#include "progress/popup/RuleSettingsUIForm.h"
#include "progress/popup/SettingsUIForm.h"

namespace Main {
namespace {

// The form is not used: the figures go into the models. They agree with each other, as 31 wins fit
// into 48 games and a streak of 6 into 31 wins.
void GivePlayerAPast(IUIForm&) {
    auto& statistics = *GetModel<IStatisticInfo>();
    statistics.TotalGame().Set(48);
    statistics.WinGame().Set(31);
    statistics.TotalRound().Set(263);
    statistics.TotalScore().Set(5870);
    statistics.MinimumScore().Set(14);
    statistics.LongestWinningStreak().Set(6);
    statistics.MaxRounds().Set(9);

    auto& experience = *GetModel<IExpInfo>();
    experience.TargetIndex().Set(16);
    // The index is set first, as the maximum is that of the current level. Multiplying before
    // dividing matters, because 2 / 3 alone is 0 in integers; a maximum of 900 gives 600.
    experience.CurrentExp().Set(experience.MaxExpThisLevel() * 2 / 3);
    experience.SelectedTitle().Set(EExpTitle::Apprentice);
}

const FormShowcase<GameRuleUIForm> GameRule;
const FormShowcase<BasicRuleUIForm> BasicRule;
const FormShowcase<RuleSettingsUIForm> RuleSettings;
const FormShowcase<ArchiveConfirmUIForm> ArchiveConfirm;
const FormShowcase<SettingsUIForm> Settings{GivePlayerAPast};
const FormShowcase<PersonalInformationUIForm> PersonalInformation{GivePlayerAPast};

}  // namespace
}  // namespace Main

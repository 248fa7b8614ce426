// The popups that end a round or a battle, each in the forms that it can take.
#include "devtools/FormShowcase.h"
#include "progress/model/IAppInfo.h"
#include "progress/model/IExpInfo.h"
#include "progress/model/IExpSystem.h"
#include "progress/model/IStatisticInfo.h"
#include "progress/popup/ExpCollectUIForm.h"
#include "progress/popup/FinalUIForm.h"
#include "progress/popup/RankListUIForm.h"
#include "progress/popup/RatingUIForm.h"
#include "progress/popup/ReviewUIForm.h"
#include "progress/popup/RoundOverUIForm.h"
#include "rules/round/IBattleInfo.h"
#include "rules/round/IRoundInfo.h"

namespace Main {
namespace {

using enum EUnit;

// In each seat the third row is the sum of the first two, such as 57 + 34 = 91 for the second
// seat. Keep that sum when changing a number, here and in LastRound.
constexpr RoundOverInfo MidBattle{{{0, 57, 12, 73}}, {{61, 34, 106, 45}}, {{61, 91, 118, 118}}};
constexpr RoundOverInfo LastRound{{{0, 84, 12, 73}}, {{120, 126, 48, 132}}, {{120, 210, 60, 205}}};
constexpr int SampleExp = 60;

// Writes to the shared models rather than to a form, so the openers below call it besides filling
// in the form itself.
void SetBattle(int round, const UnitScore& totals) {
    GetModel<IBattleInfo>()->CurrentRound().Set(round);
    GetModel<IRoundInfo>()->PreScore()->SetValue({totals.score.begin(), totals.score.end()});
}

/// The award for `points` left in hand, to a player who lacks `missingExp` to leave `level`.
auto Award(int points, int level, int missingExp) {
    // Captures by copy, because the opener is stored in a showcase and runs long after Award has
    // returned.
    return [=](ExpCollectUIForm& form) {
        auto* exp = GetModel<IExpInfo>();
        // Levels count from 1 and the index from 0, so level 3 is index 2.
        exp->TargetIndex().Set(level - 1);
        // If a level needs 500 and 40 are missing, the player stands at 460. This has to be in the
        // model before CollectExp works out the award.
        exp->CurrentExp().Set(exp->LevelUpNeedExp(level) - missingExp);
        const ExpAward award = GetSystem<IExpSystem>()->CollectExp(points);
        SetBattle(4, MidBattle.curScore);
        form.roundOverInfo = MidBattle;
        form.expChange = award.change;
        // Only the first item goes to the form, and front() needs the award to hold at least one.
        form.expItem = award.items.front();
    };
}

auto Round(RoundOverInfo scores, bool endsBattle) {
    return [=](RoundOverUIForm& form) {
        SetBattle(4, scores.curScore);
        form.SetRoundOverInfo(scores, endsBattle, SampleExp);
    };
}

// `ranking` lists the seats from first place to last. The lowest total wins, so Totals rises with
// the rank.
auto Podium(FinalUIForm::Ranking ranking, int wins = 0) {
    return [=](FinalUIForm& form) {
        constexpr std::array Totals{60, 120, 185, 210};
        UnitScore totals;
        // Scores are stored by seat, not by rank. For {_2, _1, _3, _0}, seat _2 gets 60, _1 gets
        // 120, _3 gets 185 and _0 gets 210.
        for (int rank = 0; rank < UnitExt::Count; ++rank) totals.score[UnitExt::Index(ranking[rank])] = Totals[rank];
        SetBattle(6, totals);
        // Written for 0 wins too, so that the form does not depend on a count that was there
        // before.
        GetModel<IStatisticInfo>()->WinGame().Set(wins);
        form.SetRank(ranking);
    };
}

const FormShowcase<ExpCollectUIForm> ExpCollect{Award(12, 3, 240)};
const FormShowcase<ExpCollectUIForm> LevelUp{"LevelUp", Award(30, 7, 10)};
const FormShowcase<ExpCollectUIForm> NewTitle{"NewTitle", Award(0, 9, 40)};

const FormShowcase<RoundOverUIForm> RoundOver{Round(MidBattle, false)};
const FormShowcase<RoundOverUIForm> LastRoundOver{"LastRound", Round(LastRound, true)};
const FormShowcase<RankListUIForm> RankList{[](RankListUIForm&) {
    SetBattle(4, MidBattle.curScore);
    // Scaled time stands still from here on, so clips advance only if they were set to Unscaled().
    Time::SetScale(0);
}};

const FormShowcase<FinalUIForm> Won{Podium({_0, _2, _3, _1})};
const FormShowcase<FinalUIForm> Lost{"Lost", Podium({_2, _1, _3, _0})};
// The human, seat _0, comes second with 120 points, and two won games are on record.
const FormShowcase<FinalUIForm> Guided{"Guide", Podium({_3, _0, _2, _1}, 2)};

const FormShowcase<RatingUIForm> Rating;
const FormShowcase<ReviewUIForm> Review;

}  // namespace
}  // namespace Main

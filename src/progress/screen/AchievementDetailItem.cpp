/*
 * Turns the stored progress of an achievement into the look of one card, and pays its reward on a
 * click. ShowAchievementItem keeps the element, and RefreshSelf derives a face from the config and
 * the stored data. The widgets, StateKey and CollectReward work from that cached face, so a change
 * in the data shows only after another RefreshSelf. A click hands the reward to an offer, whose
 * callback grants it and refreshes the card.
 */
#include "progress/screen/AchievementDetailItem.h"

#include "app/service/ILocalizationSystem.h"
#include "engine/core/Architecture.h"
#include "progress/model/IAchievementInfo.h"
#include "progress/model/IAchievementSystem.h"
#include "progress/model/IPropertySystem.h"
#include "progress/popup/RewardUIForm.h"

namespace Main {
namespace {

const AchievementConfig& Config() {
    return *GetSystem<IAchievementSystem>()->GetConfig();
}

template <class Row>
const Row& RowOf(const std::vector<Row>& table, ScopedEnum auto member) {
    // The enum's value is the index, so a table must keep the enum's order; at() throws when a row
    // is absent.
    return table.at(static_cast<std::size_t>(member));
}

/// A stored dictionary may lack an achievement.
template <class Value>
Value Stored(const DictionaryProperty<EAchievementElement, Value>& values, EAchievementElement element, Value absent) {
    return values->ContainsKey(element) ? values.Get()[element] : absent;
}

// Does not check whether the level was collected before, so a caller must grant it only once. The
// record set here is what FaceOf reads as collected.
void Grant(EAchievementElement element, EAchievementLevel level) {
    const AchievementReward& reward = RowOf(Config().rewards, level);
    GetModel<IAchievementInfo>()->RewardAccept()->Set(element, level);
    GetSystem<IPropertySystem>()->AddCoin(reward.coin);
    GetSystem<IAchievementSystem>()->IncreasePointExp(reward.point);
}

}  // namespace

AchievementDetailItem::Face AchievementDetailItem::FaceOf(EAchievementElement element) {
    auto& info = *GetModel<IAchievementInfo>();
    const AchievementItem& row = RowOf(Config().items, element);
    const AchievementExp exp = Stored(info.ElementExps(), element, AchievementExp::Zero);
    const EAchievementLevel collected = Stored(info.RewardAccept(), element, EAchievementLevel::None);

    if (row.type == EAchievementType::Normal) {
        // The card shows the level after the last collected one. When progress is two levels
        // ahead, their rewards are therefore collected one after the other.
        const EAchievementLevel level = EAchievementLevelExt::Next(collected);
        const int target = RowOf(row.upgradeValue, level);
        // A reached level shows a full bar whatever the stored value is. Otherwise the value is
        // capped: against a target of 10, 7 shows as 7 and 12 as 10.
        const bool reached = EAchievementLevelExt::GreatEqual(exp.level, level);
        return {.level = level,
                .icon = RowOf(row.icons, level),
                .currentValue = reached ? target : std::min(exp.value, target),
                .targetValue = target,
                .isUnlock = true,
                .isAchieve = reached,
                .isCollected = EAchievementLevelExt::GreatEqual(collected, exp.level)};
    }
    // The other types have a single level, so their bar is either 0 or 1 of 1. Until it is
    // reached, only the type Once is shown openly.
    const bool reached = exp.level == row.level;
    return {.level = row.level,
            .icon = row.icons.at(0),
            .currentValue = reached ? 1 : 0,
            .targetValue = 1,
            .isUnlock = reached || row.type == EAchievementType::Once,
            .isAchieve = reached,
            .isCollected = collected == row.level};
}

void AchievementDetailItem::OnAwake() {
    itemButton->onClick.Connect(*this, [this] { CollectReward(); });
}

void AchievementDetailItem::ShowAchievementItem(EAchievementElement element) {
    // isCollecting is left alone here: a card that changes its achievement during an offer takes
    // no new claim until the earlier grant has run.
    curElement = element;
    RefreshSelf();
}

void AchievementDetailItem::RefreshSelf() {
    face = FaceOf(curElement);
    bgImage->SetSprite(face.isAchieve ? receivable : (face.isUnlock ? notAchieve : notEnable));
    iconImage->SetSprite(face.icon);
    iconImage->SetNativeSize();
    itemName->SetText(localizationSystem->GetLocalization(EnumName(curElement) + "Name"));
    itemName->effects = face.isAchieve ? receivableCollectMat : notAchieveCollectMat;
    progress->UpdateProgress(static_cast<float>(face.currentValue), static_cast<float>(face.targetValue));
    collectName->SetText(localizationSystem->GetLocalization(StateKey()));

    // Without these parts a hidden achievement shows neither its icon, its name nor its progress.
    for (SceneObject* secret : {&*iconGO, &itemName->Owner(), &progress->Owner()}) secret->SetActive(face.isUnlock);
    receivableHint->SetActive(face.IsReady());
    receivableLight->SetActive(face.IsReady());
}

const char* AchievementDetailItem::StateKey() const {
    if (!face.isUnlock) return "NotEnable";
    if (!face.isAchieve) return "Achieving";
    return face.isCollected ? "Completed" : "Collect ";
}

void AchievementDetailItem::CollectReward() {
    // IsReady is tested first, so the flag is set only when a claim really starts. A second click
    // before the grant finds it true and stops here.
    if (!face.IsReady() || std::exchange(isCollecting, true)) return;
    const AchievementReward& reward = RowOf(Config().rewards, face.level);
    auto lines = RewardUIForm::BuildRewards(
        {{EPropertyType::Coin, reward.coin}, {EPropertyType::AchievementPoint, reward.point}});
    // By the time of the grant, a list that was still moving may have given this card to another achievement.
    RewardUIForm::Offer(std::move(lines), [card = Ref(this), element = curElement, level = face.level] {
        // The element and level were copied at the click, and the grant comes before the card is
        // checked, so the reward is paid even if the card is gone.
        Grant(element, level);
        if (!card) return;
        // The grant has changed the stored level, so the face must be derived again before the
        // next click is let in.
        card->RefreshSelf();
        card->isCollecting = false;
    });
}

}  // namespace Main

/*
 * Maps an achievement element to a new object of the class that stands for it, through one switch.
 */
#include "progress/model/AchievementItems.h"

namespace Main {

// Each call creates a separate object that the caller owns. It may be deleted through the
// interface, whose destructor is virtual.
std::unique_ptr<IAchievementItem> EAchievementElementExt::GetItem(EAchievementElement element) {
    using namespace AchievementItems;
    using E = EAchievementElement;
    switch (element) {
        case E::Trickster: return std::make_unique<Trickster>();
        case E::Champion: return std::make_unique<Champion>();
        case E::CompetitiveChampion: return std::make_unique<CompetitiveChampion>();
        case E::Skilled: return std::make_unique<Skilled>();
        case E::Obsessed: return std::make_unique<Obsessed>();
        case E::MoonShooter: return std::make_unique<MoonShooter>();
        case E::Untouchable: return std::make_unique<Untouchable>();
        case E::Professional: return std::make_unique<Professional>();
        case E::Mountaineer: return std::make_unique<Mountaineer>();
        case E::Legendary: return std::make_unique<Legendary>();
        case E::Ouch: return std::make_unique<Ouch>();
        case E::MilesAhead: return std::make_unique<MilesAhead>();
        case E::Heartbreaker: return std::make_unique<Heartbreaker>();
        case E::NightOwl: return std::make_unique<NightOwl>();
        case E::Unstoppable: return std::make_unique<Unstoppable>();
        case E::Grandmaster: return std::make_unique<Grandmaster>();
        case E::CardCollector: return std::make_unique<CardCollector>();
        case E::Beginner: return std::make_unique<Beginner>();
        // Reached by elements without a class, so callers must allow for null. A newly added
        // element also ends up here until it gets a case, and because of this default a compiler's
        // usual warning about unhandled enumerators stays silent.
        default: return nullptr;
    }
}

}  // namespace Main

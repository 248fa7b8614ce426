// The guard between the store and a resumed battle.
#pragma once

#include <optional>
#include <string>

namespace Main::SavedBattle {

/// Why the battle in the models cannot be true; nothing when it can, or when there is none to resume. Cards are
/// judged against every deck there is, as the rules can change while a battle goes on.
std::optional<std::string> FindFault();

/// Forgets the battle: piles, environment, knowledge, round and totals. The dealer, progress and settings stay.
void Drop();

}  // namespace Main::SavedBattle

/*
 * Keeps a registry by name that showcases enter as they are constructed, and opens one on the
 * backdrop it asks for.
 */
#include "devtools/Showcase.h"

#include <stdexcept>

#include "devtools/GameDriver.h"

namespace Main {
namespace {

/// Long enough for the cards to be dealt.
constexpr float DealSeconds = 8;

std::map<std::string, const Showcase*>& Known() {
    // Built on first use, because showcases defined in several files are constructed in no fixed
    // order.
    static std::map<std::string, const Showcase*> known;
    return known;
}

}  // namespace

Showcase::Showcase(const std::string& name, EBackdrop backdrop, Opener opener)
    : backdrop(backdrop), opener(std::move(opener)) {
    // Stores the address, so a showcase must stay alive. A repeated name replaces the earlier
    // entry.
    Known()[name] = this;
}

const std::map<std::string, const Showcase*>& Showcase::All() {
    return Known();
}

const Showcase& Showcase::Find(const std::string& name) {
    const auto found = Known().find(name);
    if (found == Known().end()) throw std::runtime_error("There is nothing called " + name + ": see `vantor-dev list`");
    return *found->second;
}

void Showcase::Open(GameDriver& game) const {
    if (backdrop == EBackdrop::Game) {
        game.LaunchToTable();
        game.Advance(DealSeconds);
    }
    opener(game);
}

}  // namespace Main

// Marks an object whose children are the cards of one pile.
#pragma once

#include "engine/scene/Component.h"
#include "rules/definition/Enums.h"

namespace Main {

class PileComponent final : public Component {
public:
    explicit PileComponent(EPileType pileType) : pileType(pileType) {}

    const EPileType pileType;
};

}  // namespace Main

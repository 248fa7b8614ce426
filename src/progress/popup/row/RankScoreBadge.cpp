#include "progress/popup/row/RankScoreBadge.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"

namespace Main {

void RankScoreBadge::Show(int value, int ratio) const {
    if (value == 0) return;
    const auto& [greatest, lesser, loss] = sprites;
    const int multiple = ratio == 0 ? 0 : value / ratio;
    if (multiple == 4) {
        image->SetSprite(greatest);
    } else if (value < 0) {
        image->SetSprite(loss);
    } else if (multiple == 2 || multiple == 3) {
        image->SetSprite(lesser);
    }
    text->SetText(value > 0 ? fmt::format("<sprite={}/>{}", PlusSprite, value) : std::to_string(value));
    image->Owner().SetActive(true);
}

}  // namespace Main

// Where the labels of a round's end fly, for each seat and either hand, on a phone's screen and on a narrow one.
#include <set>

#include "devtools/TableStage.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/scene/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "progress/model/ISettingsInfo.h"
#include "support/GameTest.h"
#include "table/middle/BattleMiddleUIForm.h"
#include "table/seat/ScoreBadge.h"
#include "table/seat/ScorePlus.h"

namespace Main {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Whether the rectangle reaches into the circle that fits `box`.
bool ReachesInto(const Rect& rect, const Rect& box) {
    const Vec2 centre = box.Center();
    const Vec2 nearest = glm::clamp(centre, rect.min, rect.max);
    return glm::distance(nearest, centre) < box.Width() / 2;
}

class ScorePlusTest : public testing::TestWithParam<glm::ivec2>, public CapturedLog {
protected:
    TemporaryFolder folder;
    GameDriver game{{.dataDir = folder.path, .size = GetParam()}};
    TableStage stage{game};
};

INSTANTIATE_TEST_SUITE_P(, ScorePlusTest, testing::Values(glm::ivec2(540, 960), glm::ivec2(412, 960)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

TEST_P(ScorePlusTest, ALabelKeepsBesideTheBadgeClearOfItsCountAndTheFaceAndWhollyOnTheScreen) {
    constexpr std::array Points{4, 20, 50, 50, 9, 50, 20, 50};
    constexpr float Stagger = 0.15F;
    const Rect screen{{0, 0}, Screen::Size()};
    for (const bool leftHand : {false, true}) {
        GetModel<ISettingsInfo>()->IsLeftHand().Set(leftHand);
        game.Step();
        for (const EUnit unit : UnitExt::All) {
            SCOPED_TRACE(fmt::format("{}, {} hand", EnumName(unit), leftHand ? "left" : "right"));
            SceneObject& head = *stage.Form().UnitHeadRT(unit);
            SceneObject& badge = *head.Find("CurrentUnitScore");
            badge.SetActive(true);
            const Rect count = ScreenBounds(badge);
            const Rect face = ScreenBounds(*head.Find("Head"));

            int shown = 0;
            std::set<float> sides;
            double nextAt = 0;
            const bool ended = game.AdvanceUntil([&] {
                const auto labels = badge.GetAllInChildren<ScorePlus>();
                if (shown < std::ssize(Points) && Time::Elapsed() >= nextAt) {
                    badge.Get<ScoreBadge>()->PlusUnitScore(Points.at(shown++));
                    nextAt = Time::Elapsed() + Stagger;
                } else if (labels.empty()) {
                    return true;
                }
                for (const ScorePlus* label : labels) {
                    const Text& text = *label->Owner().GetInChildren<Text>();
                    const SceneObject& figure = text.Owner();
                    EXPECT_GE(figure.Size().x, text.PreferredWidth()) << "the place measured is the figure's own";
                    const Rect place = ScreenBounds(figure);
                    sides.insert(place.Center().x > count.Center().x ? 1 : -1);
                    if (Overlap(place, count) || ReachesInto(place, face) || !screen.Contains(place.min) ||
                        !screen.Contains(place.max)) {
                        ADD_FAILURE() << text.GetText() << " lies at (" << place.min.x << ", " << place.min.y
                                      << ") to (" << place.max.x << ", " << place.max.y << "), the count at ("
                                      << count.min.x << ", " << count.min.y << ") to (" << count.max.x << ", "
                                      << count.max.y << ")";
                        return true;
                    }
                }
                return false;
            });
            EXPECT_TRUE(ended);
            // A seat in the middle tosses its labels to either side; a seat at the edge, inwards.
            const float offCentre = count.Center().x - screen.Center().x;
            const std::set<float> expected = std::abs(offCentre) < screen.Width() / 4
                                                 ? std::set<float>{-1, 1}
                                                 : std::set{offCentre > 0 ? -1.F : 1.F};
            EXPECT_EQ(sides, expected);
            badge.Get<ScoreBadge>()->Reset();
        }
    }
}

}  // namespace
}  // namespace Main

// Where the labels of a round's end fly, for each seat and either hand, at every shape of screen that the game takes.
#include <map>

#include "devtools/TableStage.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Time.h"
#include "engine/scene/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Text.h"
#include "progress/model/ISettingsInfo.h"
#include "support/GameTest.h"
#include "support/ScreenShapes.h"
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

INSTANTIATE_TEST_SUITE_P(, ScorePlusTest, testing::ValuesIn(ScreenShapes),
                         [](const auto& info) { return ShapeName(info); });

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
            /// How far the labels tossed to each side reached from the count's middle.
            std::map<int, float> reach;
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
                    const int side = place.Center().x > count.Center().x ? 1 : -1;
                    const float outerEdge = side > 0 ? place.max.x : place.min.x;
                    reach[side] = std::max(reach[side], std::abs(outerEdge - count.Center().x));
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
            // Labels go to either side, and all to one only where the other has no room for them: a side with room
            // for the farthest of those on the other, and half as much again, is never left out.
            ASSERT_FALSE(reach.empty());
            for (const int side : {-1, 1}) {
                const float room = side > 0 ? screen.max.x - count.Center().x : count.Center().x - screen.min.x;
                if (!reach.contains(side)) {
                    EXPECT_LT(room, 1.5F * reach.at(-side)) << "none went " << (side > 0 ? "right" : "left");
                }
            }
            badge.Get<ScoreBadge>()->Reset();
        }
    }
}

}  // namespace
}  // namespace Main

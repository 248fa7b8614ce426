/*
 * Launches the seat rules on stored preferences and checks who sits where. Launch registers the
 * models and systems, builds them and steps twice; Seats() looks the unit system up on every call,
 * so it still works after a test launches again. GenerateNewUnit deals three consecutive rows of
 * the name table to the opponents, while seat 0 shows the player's own profile.
 */
#include <set>

#include "app/service/AssetResourceSystemImpl.h"
#include "rules/unit/UnitModels.h"
#include "rules/unit/UnitSystemImpl.h"
#include "rules/unit/VirtualSystemImpl.h"
#include "support/RulesTest.h"

namespace Main {
namespace {

class SeatsTest : public RulesTest {
protected:
    void Launch(const Preferences::Values& values = {}) {
        LaunchWith(values, [](Architecture& app) {
            app.RegisterModel<IVirtualInfo, VirtualInfoImpl>();
            app.RegisterModel<IUnitInfo, UnitInfoImpl>();
            app.RegisterSystem<IUnitSystem, UnitSystemImpl>();
            app.RegisterSystem<IResourcesSystem, AssetResourceSystemImpl>();
            app.RegisterSystem<IVirtualSystem, VirtualSystemImpl>();
        });
        Architecture::Build();
        Step(2);
    }

    static IUnitSystem& Seats() { return *GetSystem<IUnitSystem>(); }

    const std::vector<VirtualName> names = AssetDecoder<NameConfig>::Decode("NameConfig")->names;
};

TEST_F(SeatsTest, OpponentsGetTheNextNamesAndFacesOfTheirOwn) {
    Launch();
    const auto& photos = GetSystem<IVirtualSystem>()->GetPhotoConfig().photos;
    // A pass uses three rows and needs one more left over: with 10 rows the passes start at 0, 3
    // and 6, and row 9 is not dealt.
    for (std::size_t next = 0; next + 3 < names.size();) {
        Seats().GenerateNewUnit();
        // The player's face goes in first, so four distinct keys mean that no opponent shares a
        // face with the player or with another opponent.
        std::set faces{Seats().GetPlayerAvatar().Key()};
        for (const EUnit unit : {EUnit::_1, EUnit::_2, EUnit::_3}) {
            const VirtualName& row = names[next++];
            EXPECT_EQ(Seats().GetUnitName(unit), row.name);
            EXPECT_EQ(Seats().GetUnitGender(unit), row.sex);
            EXPECT_EQ(std::ranges::find(photos, Seats().GetUnitAvatar(unit), &VirtualAvatar::sprite)->sex, row.sex);
            faces.insert(Seats().GetUnitAvatar(unit).Key());
        }
        EXPECT_EQ(faces.size(), 4);
    }
}

TEST_F(SeatsTest, TheNamesStartOverBeforeARunWouldReachTheEnd) {
    // With 10 rows, position 7 would use up rows 7 to 9, so dealing restarts at row 0. The largest
    // int must restart too, although adding 3 to it would overflow, and -5 restarts with one
    // reported error.
    for (const int position : {static_cast<int>(names.size()) - 3, std::numeric_limits<int>::max(), -5}) {
        Launch({{"VirtualInfoImpl.LastVirtualNameIndex", position}});
        Seats().GenerateNewUnit();
        EXPECT_EQ(Seats().GetUnitName(EUnit::_1), names.front().name);
        EXPECT_EQ(TakeErrors().size(), position < 0 ? 1 : 0);
    }
}

TEST_F(SeatsTest, TheProfileShowsAtTheHumansSeatAndSurvivesARelaunch) {
    Launch();
    EXPECT_EQ(Seats().GetUnitName(EUnit::_0), "GUEST");
    GetModel<IUnitInfo>()->PlayerUnit().Set({.photoId = 999, .name = "Sam", .gender = EGender::Man});
    Seats().GenerateNewUnit();
    EXPECT_EQ(Stored("UnitInfoImpl.PlayerUnit"), R"({"unitId":0,"photoId":999,"name":"Sam","gender":0})");

    Launch(Store());
    EXPECT_EQ(Seats().GetUnitName(EUnit::_0), "Sam");
    // The one deal before the relaunch gave rows 0 to 2 to seats 1 to 3, so seat 3 still shows row
    // 2.
    EXPECT_EQ(Seats().GetUnitName(EUnit::_3), names[2].name);
    EXPECT_FALSE(Seats().GetPlayerAvatar());
}

}  // namespace
}  // namespace Main

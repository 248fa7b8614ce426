/*
 * Checks that each rule setting is written under its own key in a fixed form and is read back from
 * it. A table describes the settings; the test starts from an empty store, changes them all,
 * relaunches on what was stored and then sets them back. Enumerations are stored by name and
 * switches as 1 or 0, so renaming an enumerator or a key would make existing stores unreadable.
 */
#include "support/RulesTest.h"

namespace Main {
namespace {

/// One rule setting: its key, and a value other than the one that an empty store gives, each with its stored form.
struct Setting {
    std::string key;
    Preferences::Value absentForm;
    Preferences::Value changedForm;
    std::function<void(RuleInfoImpl&, bool changed)> set;
    /// 1 for the changed value, 0 for the one of an empty store, -1 for any other.
    std::function<int(RuleInfoImpl&)> holds;
};

// Hides the type of the setting inside two functions, so that switches and enumerations fit into
// one table. The functions copy the accessor and both values and get the rules passed in, which
// lets them work on whichever instance is current after a relaunch.
template <class T>
Setting Row(Observable<T>& (RuleInfoImpl::*property)(), std::string key, T absent, Preferences::Value absentForm,
            T changed, Preferences::Value changedForm) {
    return {std::move(key), std::move(absentForm), std::move(changedForm),
            [=](RuleInfoImpl& rules, bool toChanged) { (rules.*property)().Set(toChanged ? changed : absent); },
            [=](RuleInfoImpl& rules) {
                const T value = (rules.*property)().Get();
                // `absent` and `changed` must differ: the changed value is tested first, so equal
                // ones would be reported as 1 even on an empty store.
                return value == changed ? 1 : (value == absent ? 0 : -1);
            }};
}

class RuleSettingsTest : public RulesTest {
protected:
    // Looked up anew on each call, because a relaunch may bring a new instance. The cast throws if
    // the rules are of another class.
    static RuleInfoImpl& Settings() { return dynamic_cast<RuleInfoImpl&>(Rules()); }

    const std::vector<Setting> settings{
        Row(&RuleInfoImpl::GameMode, "RuleInfoImpl.GameMode", EBattleMode::Competition, "Competition",
            EBattleMode::Classic, "Classic"),
        Row(&RuleInfoImpl::InitialPlayOrder, "RuleInfoImpl.InitialPlayOrder", EPlayOrder::Clockwise, "Clockwise",
            EPlayOrder::Anticlockwise, "Anticlockwise"),
        Row(&RuleInfoImpl::WinValue, "RuleInfoImpl.WinValue", EWinTarget::_200, "_200", EWinTarget::_500, "_500"),
        Row(&RuleInfoImpl::AllowPlusAccumulate, "RuleInfoImpl.AllowPlusAccumulate", true, 1, false, 0),
        Row(&RuleInfoImpl::AllowSameValue, "RuleInfoImpl.AllowSameValue", true, 1, false, 0),
        Row(&RuleInfoImpl::NeedCallOne, "RuleInfoImpl.NeedCallOne", false, 0, true, 1),
        Row(&RuleInfoImpl::AllowSameDiscardAll, "RuleInfoImpl.AllowSameDiscardAll", false, 0, true, 1),
        Row(&RuleInfoImpl::AllowDoubleDiscardAll, "RuleInfoImpl.AllowDoubleDiscardAll", false, 0, true, 1),
        Row(&RuleInfoImpl::AllowPunch, "RuleInfoImpl.AllowPunch", false, 0, true, 1),
        Row(&RuleInfoImpl::NoCallPenalty, "RuleInfoImpl.NoCallPenalty", ENoCallPenalty::_1, "_1", ENoCallPenalty::_2,
            "_2"),
    };
};

TEST_F(RuleSettingsTest, EachSettingIsStoredUnderItsKeyInItsForm) {
    LaunchWith({});
    for (const Setting& setting : settings) EXPECT_EQ(setting.holds(Settings()), 0) << setting.key;

    for (const Setting& setting : settings) setting.set(Settings(), true);
    const Preferences::Values changed = Store();
    // `at` throws when a key was never written, so a setting that is not stored fails here too.
    for (const Setting& setting : settings) EXPECT_EQ(changed.at(setting.key), setting.changedForm) << setting.key;

    // Reading after a relaunch shows that the stored form can be parsed, not just that the value
    // was still in memory.
    LaunchWith(changed);
    for (const Setting& setting : settings) EXPECT_EQ(setting.holds(Settings()), 1) << setting.key;
    // Going back to the initial value has to write it out: the key must hold that form and not
    // simply vanish.
    for (const Setting& setting : settings) setting.set(Settings(), false);
    for (const Setting& setting : settings) EXPECT_EQ(Store().at(setting.key), setting.absentForm) << setting.key;
}

}  // namespace
}  // namespace Main

/*
 * Checks the observable containers: how often a change notifies, how contents are written by S and
 * read back by D, and which accesses throw. Notifications subscribes to a property, runs one
 * change on its container and returns the number of calls. Basket is an observable element with a
 * list of its own, which shows whether a change inside an element passes through the array that
 * holds it.
 */
#include <gmock/gmock.h>

#include "common/Bindables.h"

namespace Main {
namespace {

using testing::ElementsAre;

enum class EFruit { Apple, Pear };

// Only Add reports a change; SetValue and D replace the items silently. Empty text reads as an
// empty list.
struct Basket final : BaseInternalChangeProperty<Basket> {
    void Add(int item) {
        items.push_back(item);
        ValueChanged();
    }
    void SetValue(const Basket& value) override { items = value.items; }
    std::string S() const override { return Json(items).dump(); }
    void D(std::string_view text) override {
        items = text.empty() ? std::vector<int>() : Json::parse(text).get<std::vector<int>>();
    }

    std::vector<int> items;
};

/// How often a property notifies while `change` runs.
template <class Property, class Change>
int Notifications(Property& property, Change change) {
    int count = 0;
    // Registering must not call the handler by itself, or the cases that expect 0 would fail.
    const auto subscription = property.Register([&](const auto&) { ++count; });
    change(property.Get());
    return count;
}

TEST(BindablesTest, AnArrayNotifiesForEachElementThatItTakesAndOnceForAnEdit) {
    ArrayProperty<int> array;
    EXPECT_EQ(Notifications(array, [](auto& a) { a.SetValue({1, 2, 3}); }), 3);
    // Doubling gives 2, 4, 6 and the next edit turns 6 into 7. Index 3 is past the end:
    // UpdateValue ignores it, but Set throws.
    EXPECT_EQ(Notifications(array, [](auto& a) { a.ForeachRW([](auto all, int i) { all[i] *= 2; }); }), 1);
    EXPECT_EQ(Notifications(array, [](auto& a) { a.UpdateValue(2, [](int old) { return old + 1; }); }), 1);
    EXPECT_EQ(Notifications(array, [](auto& a) { a.UpdateValue(3, [](int) { return 0; }); }), 0);
    EXPECT_EQ(Notifications(array, [](auto& a) { a.D(""); }), 0);
    EXPECT_THROW(array->Set(3, 0), std::out_of_range);
    EXPECT_EQ(array->S(), "[2,4,7]");

    // Unlike empty text, "null" drops the collection, with three notifications for an array of
    // three. S then writes null, while ToArray still gives an empty result.
    EXPECT_EQ(Notifications(array, [](auto& a) { a.D("null"); }), 3);
    EXPECT_EQ(array->S(), "null");
    EXPECT_THAT(array->ToArray(), ElementsAre());
}

TEST(BindablesTest, ObservableElementsReportThroughTheArrayAndAreStoredAsStrings) {
    ArrayProperty<Basket> baskets(std::vector<Basket>(2));
    EXPECT_EQ(Notifications(baskets, [](auto& a) { a[1].Add(5); }), 1);
    EXPECT_EQ(baskets->S(), R"(["[]","[5]"])");

    baskets->D(R"(["[1]", null])");
    Basket copy = baskets.Get()[0];
    // Set takes over the value and not the object: the later copy.Add(9) neither notifies nor
    // shows up in the array.
    baskets->Set(1, copy);
    EXPECT_EQ(Notifications(baskets, [&](auto&) { copy.Add(9); }), 0);
    EXPECT_EQ(Notifications(baskets, [](auto& a) { a[0].Add(2); }), 1);
    EXPECT_EQ(Notifications(baskets, [](auto& a) { a[1].Add(3); }), 1);
    EXPECT_EQ(baskets->S(), R"(["[1,2]","[1,3]"])");
}

TEST(BindablesTest, AStackIsStoredTopFirst) {
    StackProperty<int> stack;
    // The last of 1, 2, 3 ends on top. PushFromLast works the other way round, so 8 of {8, 7} is
    // on top.
    EXPECT_EQ(Notifications(stack, [](auto& s) { s.PushFromFirst(std::array{1, 2, 3}); }), 1);
    EXPECT_EQ(stack->S(), "[3,2,1]");

    EXPECT_EQ(Notifications(stack, [](auto& s) { s.D("[6, 5, 4]"); }), 0);
    EXPECT_EQ(stack->Pop(), 6);
    stack->PushFromLast(std::array{8, 7});
    EXPECT_THAT(stack->PopToArray(), ElementsAre(8, 7, 5, 4));
    EXPECT_THROW(stack->Pop(), std::out_of_range);
}

TEST(BindablesTest, SetsAndDictionariesKeepTheOrderOfArrival) {
    HashSetProperty<std::string> set({"b", "a"});
    // Adding an item that is already there still notifies, though the contents and their order
    // stay the same.
    EXPECT_EQ(Notifications(set, [](auto& s) { s.Add("b"); }), 1);
    EXPECT_EQ(set->S(), R"(["b","a"])");

    DictionaryProperty<EFruit, int> counts;
    counts->D(R"({"Pear": 1})");
    // Reading a missing key throws; it does not insert a default as std::map would.
    EXPECT_THROW(counts.Get()[EFruit::Apple], std::out_of_range);
    counts->Set(EFruit::Apple, 2);
    EXPECT_EQ(Notifications(counts, [](auto& d) { d.Set(EFruit::Pear, 3); }), 1);
    EXPECT_EQ(counts->S(), R"({"Pear":3,"Apple":2})");
}

TEST(BindablesTest, TextOfTheWrongShapeThrowsAndChangesNothing) {
    StackProperty<int> stack({1});
    // In [2,"x"] the first element is valid, so the whole text must be read before the stack is
    // replaced. 1e38 does not fit an int.
    for (const char* text : {"null", "{}", "[1,", R"([2,"x"])", "[1e38]"}) EXPECT_ANY_THROW(stack->D(text)) << text;
    EXPECT_EQ(stack->S(), "[1]");

    DictionaryProperty<EFruit, int> counts;
    for (const char* text : {"[]", R"({"Plum":1})"}) EXPECT_ANY_THROW(counts->D(text)) << text;
}

TEST(BindablesTest, APropertyFollowsTheContainerThatReplacesItsOwn) {
    ListProperty<int> list;
    auto other = std::make_unique<BindableList<int>>();
    other->SetValue({4});
    // Replacing the container counts as one change, and the subscription moves to the new one, as
    // the AddRange below shows.
    EXPECT_EQ(Notifications(list, [&](auto&) { list.Set(std::move(other)); }), 1);
    EXPECT_EQ(Notifications(list, [](auto& l) { l.AddRange(std::array{5, 6}); }), 1);
    EXPECT_THAT(list->ToList(), ElementsAre(4, 5, 6));

    int weighted = 0;
    EXPECT_EQ(Notifications(list, [&](auto& l) { l.ForeachRO([&](int value, int i) { weighted += value * i; }); }), 0);
    // 4 * 0 + 5 * 1 + 6 * 2 = 17.
    EXPECT_EQ(weighted, 17);
}

TEST(BindablesTest, ContainersAreEqualOnlyWhileNeitherHasACollection) {
    BindableList<int> a;
    BindableList<int> b;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a == BindableStack<int>());
    // Equal contents are not enough: once each list holds a collection, they differ.
    a.SetValue({1});
    b.SetValue({1});
    EXPECT_FALSE(a == b);
}

TEST(BindablesTest, AListenerHearsNothingOnceItIsUnregistered) {
    Basket basket;
    int heard = 0;
    auto listener = basket.RegisterChangeListener([&] { ++heard; });
    basket.Add(1);
    Basket::UnregisterChangeListener(listener);
    basket.Add(2);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace Main

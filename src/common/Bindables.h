// The observable collections that models keep. Each changing operation notifies once, at once; reads never do.
#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "SimpleFramework/util/CollectionUtils.h"
#include "SimpleFramework/util/ReflectionUtils.h"
#include "common/BindableJson.h"
#include "engine/core/EnumNames.h"

namespace Main {

/// Wraps a collection `C` of elements `T`. It has none until `SetValue` or `D` gives it one, and using it before then
/// throws.
template <class T, class C>
class BindableContainer : public BaseInternalChangeProperty<C> {
public:
    using Collection = C;

    BindableContainer() = default;
    BindableContainer(const BindableContainer&) = delete;
    BindableContainer& operator=(const BindableContainer&) = delete;

    /// Replaces the collection without notifying.
    void SetValue(const C& value) override { val = value; }
    /// Drops the collection.
    virtual void SetNull() { val.reset(); }
    bool IsNull() const { return !val; }

    const C& Items() const { return val.value(); }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

    std::string S() const final { return BindableJson::ToText(val ? Write() : Json()); }

    /// Empty text changes nothing, and neither does text that fails to read.
    void D(std::string_view text) final {
        if (text.empty()) return;
        const Json json = BindableJson::Parse(text);
        if (json.is_null() && ReadsNull()) return SetNull();
        SetValue(Read(json));
    }

    /// Containers compare by identity, not by contents; only those without a collection are all alike.
    friend bool operator==(const BindableContainer& a, const BindableContainer& b) {
        return &a == &b || (typeid(a) == typeid(b) && a.IsNull() && b.IsNull());
    }
    std::size_t GetHashCode() const { return typeid(C).hash_code(); }

protected:
    static constexpr bool ChildBindable = ReflectionUtils::IsImplementOfGeneric<T, ICanBindable>;
    /// An observable element reports its own changes, so it may be changed in place.
    using Element = std::conditional_t<ChildBindable, T&, const T&>;

    virtual Json Write() const = 0;
    virtual C Read(const Json& json) const = 0;
    virtual bool ReadsNull() const { return true; }

    C& Val() { return val.value(); }
    int Size() const { return static_cast<int>(Items().size()); }

    /// Passes the changes inside the element at a position on as this container's own.
    void Attach(std::size_t position, T& element) {
        if constexpr (ChildBindable) {
            if (position >= attachments.size()) attachments.resize(position + 1);
            attachments[position] = element.RegisterChangeListener([this] { this->ValueChanged(); });
        }
    }
    void DetachAll() { attachments.clear(); }

private:
    std::optional<C> val;
    std::vector<Subscription> attachments;
};

/// The containers whose stored form is an array of their elements, first to last.
template <class T>
class BindableSequence : public BindableContainer<T, std::vector<T>> {
protected:
    Json Write() const override { return BindableJson::WriteArray(this->Items()); }
    std::vector<T> Read(const Json& json) const override { return BindableJson::ReadArray<T>(json); }
};

/// Of fixed length. Changes inside observable elements count as its own.
template <class T>
class BindableArray final : public BindableSequence<T> {
public:
    /// Notifies once for each element.
    void SetValue(const std::vector<T>& value) override {
        std::vector<T> elements = value;  // `value` may be this array's own.
        this->DetachAll();
        BindableSequence<T>::SetValue(std::vector<T>(elements.size()));
        for (int i = 0; i < Length(); ++i) Set(i, std::move(elements[static_cast<std::size_t>(i)]));
    }

    /// Notifies once for each element.
    void SetNull() override {
        if (this->IsNull()) return;
        for (int i = 0; i < Length(); ++i) Set(i, T{});
        BindableSequence<T>::SetNull();
    }

    int Length() const { return this->Size(); }
    const T& operator[](int index) const { return this->Items().at(static_cast<std::size_t>(index)); }
    BindableArray::Element operator[](int index) { return At(index); }

    void Set(int index, T value) {
        At(index) = std::move(value);
        this->Attach(static_cast<std::size_t>(index), At(index));
        this->ValueChanged();
    }

    /// Lets `handle` write to the array at each index in turn, and notifies once at the end.
    void ForeachRW(const std::function<void(std::span<T>, int)>& handle) {
        if (this->IsNull()) return;
        for (int i = 0; handle && i < Length(); ++i) handle(this->Val(), i);
        this->ValueChanged();
    }

    /// Replaces an element by what `handle` makes of it. An index outside the array does nothing.
    void UpdateValue(int index, const std::function<T(const T&)>& handle) {
        if (this->IsNull() || index < 0 || index >= Length()) return;
        if (handle) At(index) = handle(At(index));
        this->ValueChanged();
    }

    /// A copy, which is empty when there is no collection.
    std::vector<T> ToArray() const { return this->IsNull() ? std::vector<T>() : this->Items(); }

private:
    T& At(int index) { return this->Val().at(static_cast<std::size_t>(index)); }
};

template <class T>
class BindableList final : public BindableSequence<T> {
public:
    int Count() const { return this->Size(); }
    const T& operator[](int index) const { return this->Items().at(static_cast<std::size_t>(index)); }
    bool Contains(const T& element) const { return std::ranges::find(*this, element) != this->end(); }
    std::vector<T> ToList() const { return this->Items(); }

    void ForeachRO(const std::function<void(const T&, int)>& handle) const {
        if (this->IsNull() || !handle) return;
        for (int i = 0; i < Count(); ++i) handle((*this)[i], i);
    }

    void Add(T element) {
        this->Val().push_back(std::move(element));
        this->ValueChanged();
    }
    void AddRange(std::span<const T> elements) {
        CollectionUtils::PushFromFirst(this->Val(), elements);
        this->ValueChanged();
    }
    void Clear() {
        this->Val().clear();
        this->ValueChanged();
    }
};

/// Its collection lists the elements from the bottom up; its stored form lists them top first.
template <class T>
class BindableStack final : public BindableSequence<T> {
public:
    int Count() const { return this->Size(); }
    /// Top first.
    std::vector<T> ToArray() const { return {this->Items().rbegin(), this->Items().rend()}; }

    void Push(T element) {
        this->Val().push_back(std::move(element));
        this->ValueChanged();
    }
    /// Throws when the stack is empty.
    T Pop() {
        if (Count() == 0) throw std::out_of_range("the stack is empty");
        T top = std::move(this->Val().back());
        this->Val().pop_back();
        this->ValueChanged();
        return top;
    }
    void Clear() {
        this->Val().clear();
        this->ValueChanged();
    }

    /// Empties the stack; the former top comes first.
    std::vector<T> PopToArray() {
        auto popped = CollectionUtils::PopToArray(this->Val());
        this->ValueChanged();
        return popped;
    }
    /// The last element ends on top.
    void PushFromFirst(std::span<const T> elements) {
        CollectionUtils::PushFromFirst(this->Val(), elements);
        this->ValueChanged();
    }
    /// The first element ends on top.
    void PushFromLast(std::span<const T> elements) {
        CollectionUtils::PushFromLast(this->Val(), elements);
        this->ValueChanged();
    }

private:
    using Converter = BindableJson::StackJsonConverter<T>;

    Json Write() const override { return Converter::Write(this->Items()); }
    std::vector<T> Read(const Json& json) const override { return Converter::Read(json); }
    bool ReadsNull() const override { return false; }
};

/// Keeps its elements in the order in which they came, which is the order of its stored form.
template <class T>
class BindableHashSet final : public BindableSequence<T> {
public:
    void SetValue(const std::vector<T>& value) override {
        std::vector<T> distinct;
        for (const T& element : value) Insert(distinct, element);
        BindableSequence<T>::SetValue(distinct);
    }

    int Count() const { return this->Size(); }

    /// Notifies also when the element was there.
    void Add(const T& element) {
        Insert(this->Val(), element);
        this->ValueChanged();
    }

private:
    static void Insert(std::vector<T>& set, const T& element) {
        if (std::ranges::find(set, element) == set.end()) set.push_back(element);
    }
};

/// Keyed by an enumeration, and kept in the order in which the keys came, which is the order of its stored form.
/// The entries are in a deque because an attached value must stay where it is.
template <ScopedEnum K, class V>
class BindableDictionary final : public BindableContainer<V, std::deque<std::pair<K, V>>> {
public:
    using Entry = std::pair<K, V>;

    bool ContainsKey(K key) const { return PositionOf(key) < this->Items().size(); }
    /// Throws when there is no such key.
    const V& operator[](K key) const { return this->Items().at(PositionOf(key)).second; }
    BindableDictionary::Element operator[](K key) { return this->Val().at(PositionOf(key)).second; }

    void Set(K key, V value) {
        const std::size_t position = PositionOf(key);
        if (!ContainsKey(key)) this->Val().emplace_back(key, V{});
        V& stored = this->Val()[position].second;
        stored = std::move(value);
        this->Attach(position, stored);
        this->ValueChanged();
    }

private:
    std::size_t PositionOf(K key) const {
        return static_cast<std::size_t>(std::ranges::find(*this, key, &Entry::first) - this->begin());
    }

    Json Write() const override {
        Json object = Json::object();
        for (const auto& [key, value] : *this) object[EnumName(key)] = BindableJson::WriteElement(value);
        return object;
    }
    std::deque<Entry> Read(const Json& json) const override {
        std::deque<Entry> entries;
        for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
            const auto key = ParseEnum<K>(name);
            if (!key) throw std::invalid_argument("unknown key \"" + name + "\"");
            entries.emplace_back(*key, BindableJson::ReadElement<V>(value));
        }
        return entries;
    }
};

/// An observable value that is a container `T` with the collection `V`: its listeners hear of every change inside.
template <class T, class V = typename T::Collection>
class BindablePropertyExt {
public:
    using Handler = typename Signal<const T&>::Handler;

    explicit BindablePropertyExt(const V& defaultValue = {}) {
        container->SetValue(defaultValue);
        Attach();
    }
    BindablePropertyExt(const BindablePropertyExt&) = delete;
    BindablePropertyExt& operator=(const BindablePropertyExt&) = delete;

    T& Get() { return *container; }
    const T& Get() const { return *container; }
    T* operator->() { return container.get(); }
    const T* operator->() const { return container.get(); }

    /// Puts another container in the place of this one, and notifies.
    void Set(std::unique_ptr<T> newValue) {
        if (*newValue == *container) return;
        container = std::move(newValue);
        Attach();
        changed.Emit(*container);
    }

    Subscription Register(Handler handler) { return changed.Connect(std::move(handler)); }
    void Register(const Object& owner, Handler handler) { changed.Connect(owner, std::move(handler)); }

    /// As `Register`, and also calls the handler now.
    void RegisterWithInitValue(const Object& owner, Handler handler) {
        handler(*container);
        Register(owner, std::move(handler));
    }

private:
    void Attach() {
        attachment = container->RegisterChangeListener([this] { changed.Emit(*container); });
    }

    std::unique_ptr<T> container = std::make_unique<T>();
    Subscription attachment;
    Signal<const T&> changed;
};

// The properties as models declare them.
template <class T>
using ArrayProperty = BindablePropertyExt<BindableArray<T>>;
template <class T>
using ListProperty = BindablePropertyExt<BindableList<T>>;
template <class T>
using StackProperty = BindablePropertyExt<BindableStack<T>>;
template <class T>
using HashSetProperty = BindablePropertyExt<BindableHashSet<T>>;
template <class K, class V>
using DictionaryProperty = BindablePropertyExt<BindableDictionary<K, V>>;

}  // namespace Main

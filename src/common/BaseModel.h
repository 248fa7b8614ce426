// The base of every model: it ties properties to their stored keys.
#pragma once

#include <type_traits>

#include "common/Bindables.h"
#include "common/IPersistenceUtility.h"
#include "engine/core/Architecture.h"
#include "engine/core/Observable.h"

namespace Main {

/// A model's `OnInit` calls this class's and then has one line for each stored property:
///
///     Persist(dealer, "Dealer", EUnit::None);
///     Persist(drawPile, "DrawPile");
///
/// A stored value that does not parse or has the wrong shape is logged, and its key alone takes the default.
class BaseModel : public Model {
protected:
    /// Says whether a stored value that did parse is one the game can go on with.
    template <class T>
    using Check = std::function<bool(const std::type_identity_t<T>&)>;

    void OnInit() override;

    /// The stored key: the prefix, the model's run-time class, a dot and the property.
    std::string NameOf(std::string_view property, std::string_view prefix = "") const;

    /// Loads a single value, and hands each later change to the persistence utility. With no check of its own, an
    /// enumeration must name a member.
    template <class T>
    void Persist(Observable<T>& property, std::string_view name, const std::type_identity_t<T>& defaultValue,
                 const Check<T>& isSound = {}) {
        const std::string key = NameOf(name);
        property.SetWithoutNotify(defaultValue);
        const bool loaded = TryLoad(key, [&] {
            T stored = Read(key, defaultValue);
            if (isSound && !isSound(stored)) return false;
            if constexpr (ScopedEnum<T>) {
                if (!isSound && !IsEnumMember(stored)) return false;
            }
            property.SetWithoutNotify(std::move(stored));
            return true;
        });
        if (!loaded) Write(key, defaultValue);  // The next save mends the store.
        property.Register(*this, [this, key](const T& value) { Write(key, value); });
    }

    /// Loads an enumeration that can go on from whatever is stored: a number is kept, a member's or not, and a text
    /// that names no member gives the default. Neither is a fault.
    template <ScopedEnum T>
    void PersistAnyValue(Observable<T>& property, std::string_view name, T defaultValue) {
        const std::string key = NameOf(name);
        property.SetWithoutNotify(ParseEnum<T>(persistenceUtility->GetString(key, "")).value_or(defaultValue));
        property.Register(*this, [this, key](const T& value) { Write(key, value); });
    }

    /// The same, with the value that the property was constructed with as the default.
    template <class T>
    void Persist(Observable<T>& property, std::string_view name) {
        Persist(property, name, T(property.Get()));
    }

    /// Loads a container, and has every save store it. The default is what it holds now; an array that has a length
    /// takes no stored one of another length.
    template <class C>
    void Persist(BindablePropertyExt<C>& property, std::string_view name, const Check<C>& isSound = {}) {
        const std::string key = NameOf(name);
        TryLoad(key, [&] {
            const std::string text = persistenceUtility->GetString(key, "");
            if (text.empty()) return true;
            C stored;
            stored.D(text);
            if (stored.IsNull()) return false;
            if constexpr (requires { stored.Length(); }) {
                if (property->Length() > 0 && stored.Length() != property->Length()) return false;
            }
            if (isSound && !isSound(stored)) return false;
            property->SetValue(stored.Items());
            return true;
        });
        persistenceUtility->RegisterStringSetter(key, [&property] { return property->S(); });
    }

    /// Logs, and gives false, when `load` throws or gives false.
    bool TryLoad(const std::string& key, const std::function<bool()>& load);

    /// The keys whose stored values had to be replaced by their defaults.
    const std::vector<std::string>& ReplacedKeys() const { return replacedKeys; }

    IPersistenceUtility* persistenceUtility = nullptr;

private:
    template <class T>
    T Read(const std::string& key, const T& defaultValue) const {
        if constexpr (std::is_same_v<T, bool>) {
            return persistenceUtility->GetBool(key, defaultValue);
        } else if constexpr (std::is_same_v<T, int>) {
            return persistenceUtility->GetInt(key, defaultValue);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return persistenceUtility->GetLong(key, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return persistenceUtility->GetFloat(key, defaultValue);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return persistenceUtility->GetString(key, defaultValue);
        } else if constexpr (ScopedEnum<T>) {
            return persistenceUtility->GetEnum(key, defaultValue);
        } else {
            return persistenceUtility->GetObject(key, defaultValue);
        }
    }

    template <class T>
    void Write(const std::string& key, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            persistenceUtility->SetBool(key, value);
        } else if constexpr (std::is_same_v<T, int>) {
            persistenceUtility->SetInt(key, value);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            persistenceUtility->SetLong(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            persistenceUtility->SetFloat(key, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            persistenceUtility->SetString(key, value);
        } else if constexpr (ScopedEnum<T>) {
            persistenceUtility->SetEnum(key, value);
        } else {
            persistenceUtility->SetObject(key, value);
        }
    }

    std::vector<std::string> replacedKeys;
};

}  // namespace Main

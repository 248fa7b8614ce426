/*
 * Lays unsaved values over the preferences store. Setters write to pending alone, and getters look
 * there first and then in the store. Save and PreviewSave both start from Changes, which adds what
 * the registered functions return; only Save writes to the store and empties pending. The
 * functions stay registered after a save and are asked again at the next.
 */
#include "app/service/PrefsPersistenceUtilityImpl.h"

#include "engine/core/Profiler.h"

namespace Main {

PrefsPersistenceUtilityImpl::PrefsPersistenceUtilityImpl() : store(Service<Preferences>()) {}

template <class T>
const T* PrefsPersistenceUtilityImpl::Pending(const std::string& key) const {
    // A pending value of another type counts as none: after SetFloat, GetInt on the same key reads
    // the store. The pointer is valid only until that entry changes.
    const auto entry = pending.find(key);
    return entry == pending.end() ? nullptr : std::get_if<T>(&entry->second);
}

int PrefsPersistenceUtilityImpl::GetInt(const std::string& key, int defaultValue) const {
    const auto* value = Pending<int>(key);
    return value ? *value : store.GetInt(key, defaultValue);
}

void PrefsPersistenceUtilityImpl::SetInt(const std::string& key, int value) {
    pending[key] = value;
}

float PrefsPersistenceUtilityImpl::GetFloat(const std::string& key, float defaultValue) const {
    const auto* value = Pending<float>(key);
    return value ? *value : store.GetFloat(key, defaultValue);
}

void PrefsPersistenceUtilityImpl::SetFloat(const std::string& key, float value) {
    pending[key] = value;
}

std::string PrefsPersistenceUtilityImpl::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto* value = Pending<std::string>(key);
    return value ? *value : store.GetString(key, defaultValue);
}

void PrefsPersistenceUtilityImpl::SetString(const std::string& key, std::string value) {
    pending[key] = std::move(value);
}

void PrefsPersistenceUtilityImpl::RegisterStringSetter(const std::string& key, std::function<std::string()> valueFunc) {
    // An empty function is dropped, as calling it in Changes would throw. A second function for a
    // key replaces the first.
    if (valueFunc) stringSetters[key] = std::move(valueFunc);
}

bool PrefsPersistenceUtilityImpl::HasKey(const std::string& key) const {
    return pending.contains(key) || store.HasKey(key);
}

void PrefsPersistenceUtilityImpl::Save() {
    const ProfiledZone zone(EZone::Save);
    // Changes returns a copy that lives for the whole loop, so strings can be moved out of it
    // without touching pending. If a registered function throws, nothing has been written yet and
    // pending is intact.
    for (auto& [key, value] : Changes()) {
        if (const auto* integer = std::get_if<int>(&value)) {
            store.SetInt(key, *integer);
        } else if (const auto* real = std::get_if<float>(&value)) {
            store.SetFloat(key, *real);
        } else {
            store.SetString(key, std::get<std::string>(std::move(value)));
        }
    }
    store.Save();  // If the disk fails, the store reports it and keeps the changes for its next save.
    pending.clear();
}

Preferences::Values PrefsPersistenceUtilityImpl::PreviewSave() const {
    Preferences::Values values = Changes();
    // insert skips keys that are already there, so changes win: a pending a = 2 over a stored a =
    // 1 and b = 5 gives a = 2, b = 5.
    values.insert(store.Snapshot().begin(), store.Snapshot().end());
    return values;
}

Preferences::Values PrefsPersistenceUtilityImpl::Changes() const {
    Preferences::Values changes = pending;
    // Runs after the copy, so a registered function overrides a value set by hand under the same
    // key.
    for (const auto& [key, valueFunc] : stringSetters) changes[key] = valueFunc();
    return changes;
}

}  // namespace Main

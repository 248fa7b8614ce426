/*
 * Keeps all values in memory, where the getters read them, and notes each changed key as unsaved.
 * Save hands the noted keys to the PreferenceFile, so unchanged values are not written again.
 * Without a folder there is no file, and everything lives only as long as the object.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceFile.h"

namespace Engine {
namespace {

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
    const auto found = values.find(key);
    // A missing key and a value of another type both give null, so the getters fall back to their
    // default in either case.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences() : Preferences(Runtime::Current().Options().dataDir) {}

Preferences::Preferences(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    file = std::make_unique<PreferenceFile>(folder);
    values = file->Load();
}

Preferences::~Preferences() = default;

bool Preferences::HasKey(std::string_view key) const {
    return values.contains(key);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(values, key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(values, key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(values, key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool Preferences::Save() {
    if (unsaved.empty()) return true;
    // Listeners may still set values here: they join the unsaved keys before the write. With
    // nothing unsaved, this signal is not sent.
    saving.Emit();
    try {
        if (file) file->Write(values, unsaved);
    } catch (const std::runtime_error& error) {
        Debug::LogError(std::string("Cannot save to prefs.db: ") + error.what());
        // The unsaved keys are kept, so the next Save tries them again.
        return false;
    }
    unsaved.clear();
    saved.Emit();
    return true;
}

void Preferences::Set(std::string_view key, Value value) {
    // Setting an equal value does not make a save necessary. The type counts too: an int 1
    // replaces a float 1.
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    unsaved.emplace(key);
}

}  // namespace Engine

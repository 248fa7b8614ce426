/*
 * Writes the given values into the preferences and leaves other keys as they are.
 */
#include "devtools/StoredValues.h"

#include "engine/core/Runtime.h"

namespace Main {

void OverwriteStore(const Preferences::Values& values) {
    auto& store = Service<Preferences>();
    for (const auto& [key, value] : values) {
        // A variant holds one type at a time, so one setter runs for each key.
        if (const auto* integer = std::get_if<std::int32_t>(&value)) store.SetInt(key, *integer);
        if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
        if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
    }
}

}  // namespace Main

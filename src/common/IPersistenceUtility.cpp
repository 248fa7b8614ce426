/*
 * Reads a 64-bit integer from decimal text, the form in which `SetLong` stores it; a missing key
 * sends the default through the same parsing.
 */
#include "common/IPersistenceUtility.h"

#include <charconv>

namespace Main {

std::int64_t IPersistenceUtility::GetLong(const std::string& key, std::int64_t defaultValue) const {
    const std::string text = GetString(key, std::to_string(defaultValue));
    const char* last = text.data() + text.size();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // "12x" stops at the x and throws; so do empty text and a number beyond 64 bits.
    if (error != std::errc() || end != last) throw std::invalid_argument("\"" + text + "\" is not a whole number");
    return value;
}

}  // namespace Main

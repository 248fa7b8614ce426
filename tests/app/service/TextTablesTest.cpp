/*
 * Compares the text table of each language with the English one: same keys, same placeholders, no
 * empty text, and a font for each character that is drawn. All the tables are read straight from
 * the asset folder, without launching the app.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "app/service/ELocalization.h"
#include "common/Main.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/core/Paths.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace Main {
namespace {

using Placeholders = std::set<std::string>;

Json TableOf(ELocalization language) {
    return ReadJsonFile(AssetRoot() / "text" / (EnumName(language) + ".json"));
}

Placeholders PlaceholdersOf(const std::string& text) {
    // Stops at the first closing brace, so "{0} of {1}" yields {0} and {1}.
    static const std::regex Placeholder(R"(\{[^}]*\})");
    // As a set, placeholders may change their order or be repeated in a translation.
    return {std::sregex_token_iterator(text.begin(), text.end(), Placeholder), std::sregex_token_iterator()};
}

TEST(TextTablesTest, EveryLanguageHasTheEnglishKeysAndPlaceholdersInCharactersThatTheFontsDraw) {
    FontLibrary fonts;
    const Json english = TableOf(ELocalization::English);
    for (const auto language : EnumValues<ELocalization>()) {
        SCOPED_TRACE(EnumName(language));
        const Json table = TableOf(language);
        // Together with the look-up of each English key below, equal sizes rule out extra keys.
        EXPECT_EQ(table.size(), english.size());
        for (const auto& [key, englishText] : english.items()) {
            // A missing key yields the empty default, so one check covers missing and blank texts.
            const auto text = table.value(key, std::string());
            EXPECT_FALSE(text.empty()) << key;
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(englishText.get<std::string>())) << key;
            for (const char32_t character : DecodeUtf8(text)) {
                EXPECT_TRUE(IsControl(character) || fonts.FontFor(character))
                    << key << " has " << EncodeUtf8({&character, 1});
            }
        }
    }
}

}  // namespace
}  // namespace Main

/*
 * Tests the choice of a text table by the device's language, the decoding of backslash escapes and
 * the memory limit for system fonts. Only the first needs launched services, and it steps frames
 * until the tables have loaded.
 */
#include "app/service/DynamicFontSystemImpl.h"
#include "app/service/Unescape.h"
#include "support/AppServicesTest.h"

namespace Main {
namespace {

using LocalizationTest = AppServicesTest;

TEST_F(LocalizationTest, TextsAreInTheDevicesLanguageOrElseEnglish) {
    for (const auto& [code, cancel] : {std::pair{"de", "Abbrechen"}, {"pl", "Cancel"}}) {
        options.languageCode = code;
        Relaunch();
        StartServices();
        const auto* texts = GetSystem<ILocalizationSystem>();
        // Until the tables have loaded, a look-up throws instead of returning the key.
        EXPECT_THROW(texts->GetLocalization("Cancel"), std::logic_error);
        Step(LoadFrames);
        EXPECT_EQ(texts->GetLocalization("Cancel"), cancel);
        // Keys are case-sensitive, and an unknown one comes back as it is.
        EXPECT_EQ(texts->GetLocalization("cancel"), "cancel");
    }
}

TEST(UnescapeTest, ResolvesEveryKindOfEscapeAndRefusesTheMalformed) {
    // Octal escapes take at most three digits and stop at the first that is not octal: \78 is \7
    // and then "8", \1011 is \101 and then "1".
    const std::pair<const char*, const char*> cases[] = {
        {"ход {0}", "ход {0}"}, {R"(a\nb\t\e)", "a\nb\t\x1B"}, {R"(\x41\xe9F\u30abF)", "AéFカF"},
        {R"(\cJ\cj)", "\n\n"},  {R"(\101\78\1011)", "A\a8A1"}, {R"(\\n\.\«)", "\\n.«"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Unescape(text), expected);
    // \400 is 256, one more than a byte holds.
    for (const char* text : {"a\\", R"(\q)", R"(\я)", R"(\_)", R"(\8)", R"(\400)", R"(\x4)", R"(\u12g4)", R"(\c1)"}) {
        EXPECT_THROW(Unescape(text), std::invalid_argument) << text;
    }
}

TEST(DynamicFontSystemTest, OffersTheSystemsFontsOnlyAboveThreeGigabytes) {
    EXPECT_TRUE(DynamicFontSystemImpl(3072).GetFontAssets().empty());
    EXPECT_FALSE(DynamicFontSystemImpl(3073).GetFontAssets().empty());
}

}  // namespace
}  // namespace Main

/*
 * Checks number and pattern formatting against tables of expected text, a row for each rule or
 * edge. Both functions take the culture as an argument, so no global locale plays a part.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"

namespace Engine {
namespace {

TEST(FormatTest, NumbersFollowTheLanguage) {
    const struct {
        const char* language;
        double value;
        const char* format;
        const char* expected;
    } cases[] = {
        {"en", 1234567, "N0", "1,234,567"}, {"en", -123, "N0", "-123"}, {"en", -123456, "N0", "-123,456"},
        {"en", 999.5, "N0", "1,000"},       {"en", 2.5, "N0", "3"},     {"en", -0.2, "N0", "0"},
        {"en", 1234.125, "F2", "1234.13"},  {"en", 0.1F, "", "0.1"},    {"de", 1234.5, "N2", "1.234,50"},
        {"ru", 12345, "N0", "12\u00A0345"}, {"fr", 3, "F2", "3,00"},    {"pl", 1000, "N0", "1,000"},
    };
    for (const auto& [language, value, format, expected] : cases) {
        EXPECT_EQ(FormatNumber(value, format, Culture::Of(language)), expected);
    }
    EXPECT_THROW(FormatNumber(1, "X2", {}), std::invalid_argument);
}

TEST(FormatTest, PatternsTakeTheirArgumentsAndKeepWhatIsMalformed) {
    const std::array<FormatArgument, 3> arguments{"{1}", 1200, 2.0F / 3};
    // Text put in for {0} is not scanned again, so its "{1}" stays. Doubled braces stand for one.
    // An index past the last argument, an unknown format or an unclosed brace is copied as
    // written, where FormatNumber would throw.
    const std::pair<const char*, const char*> cases[] = {
        {"{1} of {0}, {1}", "1200 of {1}, 1200"},
        {"/{1:N0} {2:F2}", "/1.200 0,67"},
        {"{{{1}}}", "{1200}"},
        {"{3} {} {-1} {1:Q} {1x} } {1", "{3} {} {-1} {1:Q} {1x} } {1"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(FormatPattern(pattern, arguments, Culture::Of("de")), expected);
    }
}

}  // namespace
}  // namespace Engine

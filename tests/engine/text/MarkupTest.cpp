/*
 * Checks the way from bytes to characters and from markup to styled characters. ParseMarkup gives
 * one style per character, and a sprite's style holds an index into the separate list of keys.
 * Malformed input is expected to come through as text or replacement characters, not to fail.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

TEST(Utf8Test, CharactersRoundTripAndBadBytesAreReplaced) {
    // The characters take one, two, three and four bytes.
    EXPECT_EQ(DecodeUtf8("aЯあ😀"), U"aЯあ😀");
    EXPECT_EQ(EncodeUtf8(U"aЯあ😀"), "aЯあ😀");
    // A stray continuation, an overlong slash, a surrogate, and a character cut short.
    EXPECT_EQ(DecodeUtf8("\x80|\xC0\xAF|\xED\xA0\x80|\xE3\x81|"), U"\uFFFD|\uFFFD|\uFFFD|\uFFFD|");
}

TEST(MarkupTest, ColoursNestAndSpritesTakeOnePlace) {
    // The first sprite stands before the second closing tag, so it is still red. The third closing
    // tag has nothing to close and vanishes. Six digits get an alpha of FF.
    const auto text = ParseMarkup("a<color=#ff0000>b<color=#0000FF80>c</color><sprite=4/></color></color><sprite=x/y>");
    EXPECT_EQ(text.characters, U"abc\uFFFC\uFFFC");
    std::vector<std::uint32_t> colors;
    for (const auto& style : text.styles) colors.push_back(style.rgba.value_or(0));
    EXPECT_EQ(colors, (std::vector<std::uint32_t>{0, 0xFF0000FF, 0x0000FF80, 0xFF0000FF, 0}));
    EXPECT_EQ(text.spriteKeys, (std::vector<std::string>{"4", "x/y"}));
    EXPECT_EQ(text.styles[4].sprite, 1U);
}

TEST(MarkupTest, WhatIsNoTagIsText) {
    for (const char* text :
         {"a < b > c", "<color=#ff00>", "<color=#-f0000>", "<color=#ff0000", "<sprite=>", "<b>", "<"}) {
        EXPECT_EQ(ParseMarkup(text).characters, DecodeUtf8(text));
    }
}

TEST(MarkupTest, AnyJumbleParsesAndIsShownAsTypedWhenLiteral) {
    constexpr std::array Pieces{"<",        ">", "<noparse>", "</noparse>", "<color=#", "ff8800", "</color>",
                                "<sprite=", "/", "é",         "\xE3",       "\x81",     " "};
    // The fixed seed repeats the same jumbles in each run.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string jumble;
        for (auto count = random() % 12; count > 0; --count) jumble += Pieces[random() % Pieces.size()];

        const auto parsed = ParseMarkup(jumble);
        ASSERT_EQ(parsed.styles.size(), parsed.characters.size()) << jumble;
        // This must hold even when the jumble itself contains a closing noparse tag.
        ASSERT_EQ(ParseMarkup(Literal(jumble)).characters, DecodeUtf8(jumble)) << jumble;
    }
}

}  // namespace
}  // namespace Engine

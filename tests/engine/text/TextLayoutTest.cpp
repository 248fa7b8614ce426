/*
 * Checks where lines break and which font supplies a glyph. Wrapped turns a layout back into text
 * with bars, so an expected result can be read at a glance. Widths come from a sample text
 * measured with the same fonts, which keeps font metrics out of the tests.
 */
#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/SystemFonts.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    /// The text with a bar at each break, when a line is as wide as `sample`.
    std::string Wrapped(std::string_view text, std::string_view sample,
                        TextLines (TextLayout::*breakAt)(float) const = &TextLayout::BreakLines) {
        const auto plain = ParsePlain(text);
        const TextLayout layout(plain, fonts);
        auto marked = plain.characters;
        const auto lines = (layout.*breakAt)(TextLayout(ParsePlain(sample), fonts).BreakLines().width).lines;
        // Goes from the last line to the second, so that a bar put in does not shift the places
        // still to come. A line begins at a glyph, which is mapped back to its character.
        for (std::size_t i = lines.size(); i-- > 1;) marked.insert(layout.Glyphs()[lines[i].begin].character, U"|");
        return EncodeUtf8(marked);
    }

    FontLibrary fonts;
};

TEST_F(TextLayoutTest, LinesBreakWhereTheLanguageAllows) {
    EXPECT_EQ(Wrapped("one two one two", "one two"), "one two |one two");
    EXPECT_EQ(Wrapped("one\n\ntwo", "one two"), "one\n|\n|two");
    // "a 10" alone would fit, but the no-break space ties the number together, so it moves down
    // whole.
    EXPECT_EQ(Wrapped("a 10\u00A0000", "a 10 00"), "a |10\u00A0000");
    EXPECT_EQ(Wrapped("000000", "0000"), "0000|00");
    // Even when no character fits, a line takes one, so breaking still comes to an end.
    EXPECT_EQ(Wrapped("00", "."), "0|0");
    // Five characters fit, but the full stop may not begin a line and takes the one before it
    // along.
    EXPECT_EQ(Wrapped("あいうえお。", "あいうえお"), "あいうえ|お。");
    EXPECT_EQ(Wrapped("次のカード", "次のカ"), "次の|カード");
    EXPECT_EQ(Wrapped("카드를 내세요", "카드를 내세"), "카드를 |내세요");
    EXPECT_EQ(Wrapped("次の色を選べます。", "次の色を選べま"), "次の色を|選べます。");
    EXPECT_EQ(Wrapped("手札がペナルティ点に", "手札がペナルティ"), "手札が|ペナルティ点に");
    EXPECT_EQ(Wrapped("когда кто-то", "когда кто-т"), "когда |кто-то");
    EXPECT_EQ(Wrapped("Doppel-Abräumer", "Doppel-Abr"), "Doppel-|Abräumer");
    EXPECT_EQ(Wrapped("", "a"), "");
}

TEST_F(TextLayoutTest, EvenLinesLeaveNoWordAloneAndAreNoMoreThanBefore) {
    constexpr auto Evenly = &TextLayout::BreakEvenly;
    // Filling lines greedily would give three groups and then one.
    EXPECT_EQ(Wrapped("00 00 00 00", "00 00 00", Evenly), "00 00 |00 00");
    // A lone word stays where the only other choice is to split the long one.
    EXPECT_EQ(Wrapped("000000 0", "000000", Evenly), "000000 |0");
    EXPECT_EQ(Wrapped("0\n00 00 00", "00 00 00 00", Evenly), "0\n|00 00 00");
}

TEST_F(TextLayoutTest, AFallbackIsOpenedOnlyForACharacterThatNeedsIt) {
    const auto japanese = std::dynamic_pointer_cast<Font>(fonts.BuiltInFallbacks().back());
    const TextLayout others(ParsePlain("Größe, ход\n카드"), fonts);
    // Must be checked before the katakana below are laid out, as they open the font.
    EXPECT_FALSE(japanese->IsOpen());
    EXPECT_EQ(TextLayout(ParsePlain("カード"), fonts).Glyphs().front().font, japanese.get());
}

TEST_F(TextLayoutTest, AnUnreadableFallbackIsPassedOverForTheFontsOfTheSystem) {
    fonts.SetFallbacks({std::make_shared<Font>("no/such/font.ttf")});
    EXPECT_EQ(fonts.FontFor(U'あ'), nullptr);
    // With no font for the character, the layout still yields a glyph, from the main font.
    EXPECT_EQ(TextLayout(ParsePlain("あ"), fonts).Glyphs().front().font, &fonts.MainFont());

    // The build copies its Japanese font from the system, so there is one.
    fonts.SetFallbacks({fonts.Fallbacks().front(), std::make_shared<SystemFonts>()});
    EXPECT_NE(fonts.FontFor(U'あ'), nullptr);
    // This code point is unassigned, so system fonts do not supply it either.
    EXPECT_EQ(fonts.FontFor(U'\U000EFFFD'), nullptr);
}

}  // namespace
}  // namespace Engine

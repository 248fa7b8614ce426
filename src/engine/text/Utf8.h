// Conversions between UTF-8, in which all text travels, and code points.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Stands for bytes that are not UTF-8 and for numbers that are not characters.
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

/// Removes the first character from a text that is not empty and returns it.
char32_t TakeCharacter(std::string_view& text);

void AppendUtf8(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// Whether a character steers the text (a line feed, a tab, a joiner) and has no shape of its own.
bool IsControl(char32_t character);

bool IsHangul(char32_t character);

/// Of any script.
bool IsLetterOrDigit(char32_t character);

}  // namespace Engine

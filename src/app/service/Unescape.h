// The backslash escapes that a text table may hold.
#pragma once

#include <string>
#include <string_view>

namespace Main {

/// Resolves \a \b \e \f \n \r \t \v, \xHH, \uHHHH, \c with a letter, and up to three octal digits; before a character
/// that is no letter, digit or underscore, a backslash stands for that character. Throws for anything else.
std::string Unescape(std::string_view text);

}  // namespace Main

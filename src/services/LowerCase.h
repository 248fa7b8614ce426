#pragma once

#include <string>

namespace Main {

/// Lowers the letters A to Z, whatever the locale.
inline std::string LowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

}  // namespace Main

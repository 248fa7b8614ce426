/*
 * Answers questions about the user's machine from environment variables and SDL, and deals with
 * addresses. Links::Open checks only the form of an address and then passes it to its handler,
 * which decides what opening means. OpenWithDefaultHandler has the fitting signature and leaves
 * the work to SDL.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cctype>
#include <cstdlib>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::string Desktop::LanguageCode() {
    // In the order of gettext. SDL's own list overlooks LC_ALL and LC_MESSAGES.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const auto locale = Environment(variable);
        // Cuts off country, encoding and further choices: "pt_BR.UTF-8" gives "pt", and "de:fr"
        // gives "de".
        const auto code = locale.substr(0, locale.find_first_of("_-.@:"));
        if (!code.empty() && code != "C" && code != "POSIX") return std::string(code);
    }
    return "en";
}

std::filesystem::path Desktop::DataFolder(std::string_view application) {
    // A relative XDG_DATA_HOME is passed over, as if it were not set.
    if (const std::filesystem::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) return data / application;
    if (const std::filesystem::path home = Environment("HOME"); !home.empty())
        return home / ".local/share" / application;
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set: choose a data folder with --data-dir");
}

int Desktop::SystemMemoryMegabytes() {
    return SDL_GetSystemRAM();
}

void Desktop::OpenWithDefaultHandler(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Debug::LogWarning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
}

void Links::Open(const std::string& address) const {
    const auto schemeEnd = address.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // A scheme here is one or more letters and then a colon: "mailto:x" stops at index 6 and
    // passes, ":x" stops at 0 and "page" never stops, so both are refused.
    if (schemeEnd == 0 || schemeEnd == std::string::npos || address[schemeEnd] != ':') {
        Debug::LogWarning(fmt::format("\"{}\" is not an address", address));
    } else if (handler) {
        // With no handler set, a well-formed address is dropped without a message.
        handler(address);
    }
}

bool IsWebAddress(const std::string& address) {
    const auto beginsWith = [&](std::string_view scheme) {
        return SDL_strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return beginsWith("http://") || beginsWith("https://");
}

std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    // The letters are unsigned because std::isalnum is undefined for negative values. Every byte
    // outside the plain set is escaped by itself, so a space becomes %20.
    for (const unsigned char letter : std::filesystem::absolute(file).string()) {
        const bool plain = std::isalnum(letter) || letter == '/' || letter == '.' || letter == '-';
        address += plain ? fmt::format("{:c}", letter) : fmt::format("%{:02X}", letter);
    }
    return address;
}

}  // namespace Engine

// What the game asks of the machine that it runs on.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Engine {

namespace Desktop {

/// The user's language as a code such as "pt"; "en" when they have chosen none.
std::string LanguageCode();
/// The folder where an application of this name keeps its data. Throws when the user has no home.
std::filesystem::path DataFolder(std::string_view application);
int SystemMemoryMegabytes();
/// Hands an address to the user's browser or mail program, with no shell in between.
void OpenWithDefaultHandler(const std::string& address);

}  // namespace Desktop

/// The way out to web pages and mail: `Service<Links>().Open(address)`.
struct Links {
    /// Reports nothing back. A text that does not begin with a scheme, as "https:", is not opened.
    void Open(const std::string& address) const;

    /// Only a program that a person is playing sets this, so that tests and robots start no browsers.
    std::function<void(const std::string&)> handler;
};

enum class EOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// How the device is held: `Service<Display>().orientation`. A desktop's window is always upright.
struct Display {
    EOrientation orientation = EOrientation::Portrait;
};

/// Whether `address` begins with "http://" or "https://", in either case.
bool IsWebAddress(const std::string& address);

/// The file: address of a file.
std::string FileAddress(const std::filesystem::path& file);

}  // namespace Engine

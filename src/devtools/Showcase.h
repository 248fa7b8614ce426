#pragma once

#include <functional>
#include <map>
#include <string>

namespace Main {

class GameDriver;

/// What is running before a showcase opens.
enum class EBackdrop {
    Nothing,  ///< An empty runtime.
    Game,     ///< The whole game, with the cards dealt.
};

/// A form or a test scene that `vantor-dev list` and `show` know. Defining one, in a file under showcases/, registers
/// it: `const Showcase Settings{"SettingsUIForm", EBackdrop::Game, [](GameDriver&) { ... }};`
class Showcase {
public:
    /// Opens the thing with sample data. It may step the game, or launch it, on the way.
    using Opener = std::function<void(GameDriver&)>;

    Showcase(const std::string& name, EBackdrop backdrop, Opener opener);
    Showcase(const Showcase&) = delete;
    Showcase& operator=(const Showcase&) = delete;

    static const std::map<std::string, const Showcase*>& All();
    /// Throws an error that names `name` when there is no such showcase.
    static const Showcase& Find(const std::string& name);

    /// Brings up the backdrop in a driver that has launched nothing yet, and opens the showcase.
    void Open(GameDriver& game) const;

private:
    EBackdrop backdrop;
    Opener opener;
};

}  // namespace Main

// The page that every test scene is built on: a title, a sentence, a stage and the log.
#pragma once

#include "devtools/Showcase.h"
#include "devtools/scenes/LogConsole.h"
#include "engine/scene/Template.h"

namespace Main {

/// What a test scene builds into.
struct TestPage {
    /// Centred on the part of the page that is for showing things; 860 wide.
    Builder stage;
    LogConsole& console;
};

/// How a test scene shares its page.
enum class ETestLayout { LogOnly, StageAndLog, StageOnly };

/// Defining one registers a template and a showcase under the name of the class that it tries out.
class TestScene {
public:
    struct Recipe {
        std::string name;
        /// What the scene shows, in a sentence or two.
        std::string summary;
        ETestLayout layout = ETestLayout::LogOnly;
        std::function<void(TestPage)> build;
        /// It needs the game's container, though not the game. Its log then has the device's fonts too.
        bool needsServices = false;
        /// Runs in the showcase once the scene stands, to set it going.
        std::function<void(GameDriver&, Builder stage)> play;
    };

    /// Below the scene's root.
    static constexpr const char* StagePath = "Panel/Stage";
    static constexpr const char* LogPath = "Panel/Console/Log";

    explicit TestScene(Recipe recipe);

private:
    void Build(Builder root) const;
    void Open(GameDriver& game) const;

    Recipe recipe;
    Template scene;
    Showcase showcase;
};

}  // namespace Main

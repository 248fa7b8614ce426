// Shows the text of a key in its object's text, in the language that is current whenever the object is enabled.
#pragma once

#include <string>

#include "common/Main.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace Main {

/// `label.With<RichText>("", 48).With<TextLocalization>("ExitTitle")`.
class TextLocalization final : public Component {
public:
    explicit TextLocalization(std::string key) : key(std::move(key)) {}

    const std::string& Key() const { return key; }

private:
    void OnEnable() override { Show().Forget(); }
    Task<> Show();

    std::string key;
};

}  // namespace Main

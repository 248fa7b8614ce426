// The short way to give a form its showcase.
#pragma once

#include "SimpleFramework/ui/UIManager.h"
#include "devtools/Showcase.h"

namespace Main {

/// "FinalUIForm", or for a further state of the form "FinalUIForm.Lost".
template <class T>
std::string ShowcaseName(const std::string& variant) {
    return variant.empty() ? TypeName<T>() : TypeName<T>() + "." + variant;
}

/// Opens the form `T` over the running game, under its class name. `fill` gives it its sample inputs:
/// `const FormShowcase<FinalUIForm> Final{[](FinalUIForm& form) { ... }};`
template <class T>
class FormShowcase : Showcase {
public:
    using Fill = std::function<void(T&)>;

    explicit FormShowcase(Fill fill = {}) : FormShowcase("", std::move(fill)) {}
    /// A further state of the form.
    FormShowcase(const std::string& variant, Fill fill)
        : Showcase(ShowcaseName<T>(variant), EBackdrop::Game,
                   [fill](GameDriver&) { UIManager::Instance().OpenUIForm<T>(fill); }) {}
};

}  // namespace Main

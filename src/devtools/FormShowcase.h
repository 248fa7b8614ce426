// The short way to give a form its showcase.
#pragma once

#include "SimpleFramework/ui/UIManager.h"
#include "devtools/Showcase.h"

namespace Main {

/// Opens the form `T` over the running game, under its class name. `fill` gives it its sample inputs:
/// `const FormShowcase<FinalUIForm> Final{[](FinalUIForm& form) { ... }};`
template <class T>
class FormShowcase : Showcase {
public:
    explicit FormShowcase(std::function<void(T&)> fill = {})
        : Showcase(TypeName<T>(), EBackdrop::Game, [fill](GameDriver&) { UIManager::Instance().OpenUIForm<T>(fill); }) {
    }
};

}  // namespace Main

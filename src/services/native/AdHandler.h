#pragma once

#include <functional>

#include "common/Main.h"
#include "engine/core/MainThread.h"
#include "engine/scene/SceneObject.h"

namespace Main {

/// A native ad's foothold in the scene, and its way from other threads to the main one.
class AdHandler : public Component {
public:
    /// Any thread may call this. The action runs in the next frame.
    void ExecuteOnMainThread(std::function<void()> action) const { mainThread.Post(std::move(action)); }
    /// Destroys this component.
    void RemoveFromParent() { Owner().Remove(*this); }

private:
    MainThread mainThread;
};

}  // namespace Main

// Turns its object steadily, on scaled time.
#pragma once

#include "common/Main.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Main {

class AutoRotate final : public Component {
public:
    explicit AutoRotate(float speed = 10) : speed(speed) {}

    /// Degrees a second, anticlockwise.
    float speed;

protected:
    void Update() override { Owner().Rotate({0, 0, speed * Time::Delta()}); }
};

}  // namespace Main

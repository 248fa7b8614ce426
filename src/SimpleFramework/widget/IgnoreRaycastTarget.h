// A marker for templates. It has no behaviour.
#pragma once

#include "engine/scene/Component.h"

namespace SimpleFramework {

class IgnoreRaycastTarget final : public Engine::Component {};

}  // namespace SimpleFramework

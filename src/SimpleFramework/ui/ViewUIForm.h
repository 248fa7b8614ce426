// The smallest form that has an element: the pattern to copy for a new one.
#pragma once

#include "SimpleFramework/ui/BaseUIForm.h"

namespace SimpleFramework {

class ViewUIForm final : public BaseUIForm<ViewUIForm> {
public:
    enum class EElement { TEMP };

private:
    ElementTable Elements() const override { return {{EElement::TEMP, "path", Kind<SceneObject>}}; }
};

}  // namespace SimpleFramework

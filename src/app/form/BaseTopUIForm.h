// The base for forms that stay on top of the others.
#pragma once

#include "SimpleFramework/ui/BaseUIForm.h"

namespace Main {

template <class T>
class BaseTopUIForm : public BaseUIForm<T> {
protected:
    BaseTopUIForm() = default;
};

}  // namespace Main

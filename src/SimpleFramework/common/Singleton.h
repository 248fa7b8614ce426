// Plain objects of which a runtime has one each.
#pragma once

#include "common/Main.h"
#include "engine/core/Runtime.h"

namespace SimpleFramework {

/// `T` is the derived class. It is made on first use and goes with the runtime.
template <class T>
class Singleton : public Object {
public:
    static T& Instance() { return Service<T>(); }
};

}  // namespace SimpleFramework

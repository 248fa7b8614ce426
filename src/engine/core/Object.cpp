/*
 * Holds the throw behind Ref's dereference, which keeps <stdexcept> out of the header.
 */
#include "engine/core/Object.h"

#include <stdexcept>

namespace Engine {

void Detail::ThrowDeadReference() {
    throw std::logic_error("use of a reference that is empty or whose object is gone");
}

}  // namespace Engine

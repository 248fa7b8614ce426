// Names and small indices for types, for look-ups by type and for messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// The class name without its namespaces: `TypeName(typeid(*this))` names the run-time class.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

namespace Detail {
std::size_t NextTypeIndex();
}

/// A small number that is unique to `T`, which may be incomplete.
template <class T>
std::size_t TypeIndex() {
    static const std::size_t index = Detail::NextTypeIndex();
    return index;
}

}  // namespace Engine

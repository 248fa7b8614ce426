/*
 * Demangles a type's name and strips its leading scopes, and hands out type numbers from an atomic
 * counter.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // Searching only before the first '<' keeps template arguments whole: A::B<C::D> gives
    // B<C::D>.
    const auto lastScope = name.substr(0, name.find('<')).rfind("::");
    return std::string(lastScope == std::string_view::npos ? name : name.substr(lastScope + 2));
}

std::size_t Detail::NextTypeIndex() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

}  // namespace Engine

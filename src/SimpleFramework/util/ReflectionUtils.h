// Questions about types.
#pragma once

namespace SimpleFramework::ReflectionUtils {

/// Only named, never called: it accepts what derives from some instance of `Parent`.
template <template <class...> class Parent, class... Arguments>
void AsInstanceOf(const Parent<Arguments...>&);

/// `Self` is an instance of the template `Parent`, or derives from one.
template <class Self, template <class...> class Parent>
concept IsImplementOfGeneric = requires(const Self& self) { AsInstanceOf<Parent>(self); };

}  // namespace SimpleFramework::ReflectionUtils

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Main {

class JavaObject;
class JavaTarget;

/// An argument or a result of a Java call. The first alternative is null, and what a void method gives.
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaObject>;
using JavaArguments = std::span<const JavaValue>;

/// A Java call that failed.
class JavaError : public std::runtime_error {
public:
    explicit JavaError(const std::string& message, std::string stackTrace = {})
        : std::runtime_error(message), stackTrace(std::move(stackTrace)) {}

    const std::string& StackTrace() const { return stackTrace; }

private:
    std::string stackTrace;
};

/// A handle to a Java object, or to a Java class, whose methods and fields are then the static ones.
/// The default handle is null: it tests false, and calling it throws `JavaError`.
class JavaObject {
public:
    JavaObject() = default;
    template <std::derived_from<JavaTarget> Target>
    JavaObject(std::shared_ptr<Target> target) : target(std::move(target)) {}

    explicit operator bool() const { return target != nullptr; }
    bool operator==(const JavaObject&) const = default;

    /// The name of the object's class, or of the interface that a proxy implements.
    std::string_view ClassName() const;
    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, const Arguments&... arguments) const;
    template <class Result>
    Result Get(std::string_view field) const;

private:
    JavaTarget& Target(std::string_view member) const;

    std::shared_ptr<JavaTarget> target;
};

/// `value` as a `T`. Null is the null object and the empty text; any other mismatch throws `JavaError`.
template <class T>
T JavaCast(const JavaValue& value) {
    if (const auto* held = std::get_if<T>(&value)) {
        return *held;
    }
    if (std::is_class_v<T> && std::holds_alternative<std::monostate>(value)) {
        return T();
    }
    throw JavaError("A Java value is not of the expected type");
}

/// The argument at `index` as a `T`.
template <class T>
T JavaArgument(JavaArguments arguments, std::size_t index) {
    if (index >= arguments.size()) {
        throw JavaError("A Java call has too few arguments");
    }
    return JavaCast<T>(arguments[index]);
}

/// What stands behind a `JavaObject`. It may be called from any thread.
class JavaTarget {
public:
    explicit JavaTarget(std::string className) : className(std::move(className)) {}
    virtual ~JavaTarget() = default;

    const std::string& ClassName() const { return className; }
    virtual JavaValue Invoke(std::string_view method, JavaArguments arguments) = 0;
    virtual JavaValue Field(std::string_view name);

private:
    std::string className;
};

/// A Java object whose members are answered by C++: a listener handed to Java, or a local stand-in for a Java class.
/// Its members are all given before it is shared.
class JavaProxy : public JavaTarget {
public:
    using JavaTarget::JavaTarget;

    static std::shared_ptr<JavaProxy> Make(std::string_view className);
    /// The class of `instance`, with one static method that gives it.
    static JavaObject ClassOf(const JavaObject& instance, std::string method);

    /// Answers `method` with `function`, which takes the `JavaArguments` or nothing, and gives a value or nothing.
    template <class Function>
    JavaProxy& Answer(std::string method, Function function) {
        if constexpr (std::is_invocable_v<Function>) {
            return Answer(std::move(method), [function](JavaArguments) { return function(); });
        } else if constexpr (std::is_void_v<std::invoke_result_t<Function, JavaArguments>>) {
            return Answer(std::move(method), [function](JavaArguments arguments) {
                function(arguments);
                return JavaValue();
            });
        } else {
            methods[std::move(method)] = std::move(function);
            return *this;
        }
    }
    /// Answers these methods by doing nothing.
    JavaProxy& Ignore(std::initializer_list<const char*> names);
    JavaProxy& SetField(std::string name, JavaValue value);

    JavaValue Invoke(std::string_view method, JavaArguments arguments) override;
    JavaValue Field(std::string_view name) override;

private:
    std::map<std::string, std::function<JavaValue(JavaArguments)>, std::less<>> methods;
    std::map<std::string, JavaValue, std::less<>> fields;
};

template <class Result, class... Arguments>
Result JavaObject::Call(std::string_view method, const Arguments&... arguments) const {
    const auto result = Target(method).Invoke(method, std::vector<JavaValue>{JavaValue(arguments)...});
    if constexpr (!std::is_void_v<Result>) {
        return JavaCast<Result>(result);
    }
}

template <class Result>
Result JavaObject::Get(std::string_view field) const {
    return JavaCast<Result>(Target(field).Field(field));
}

}  // namespace Main

/*
 * Routes calls and field reads made through handles to the functions and values that proxies keep
 * by name. The handle checks that it has a target, the target looks the name up, and a failure at
 * either step becomes a `JavaError`. Lookups take no lock, so a proxy must be filled before other
 * threads can reach it.
 */
#include "services/java/JavaObject.h"

#include <fmt/format.h>

namespace Main {
namespace {

JavaError NoSuchMember(std::string_view className, std::string_view member) {
    return JavaError(fmt::format("{} has no member {}", className, member), fmt::format("at {}.{}", className, member));
}

}  // namespace

std::string_view JavaObject::ClassName() const {
    // A null handle has a name too, so calling `load` on one fails with "null has no member load".
    return target ? std::string_view(target->ClassName()) : "null";
}

JavaTarget& JavaObject::Target(std::string_view member) const {
    if (!target) {
        throw NoSuchMember(ClassName(), member);
    }
    return *target;
}

JavaValue JavaTarget::Field(std::string_view name) {
    throw NoSuchMember(className, name);
}

std::shared_ptr<JavaProxy> JavaProxy::Make(std::string_view className) {
    return std::make_shared<JavaProxy>(std::string(className));
}

JavaObject JavaProxy::ClassOf(const JavaObject& instance, std::string method) {
    const auto type = Make(instance.ClassName());
    // The captured handle keeps the instance alive as long as its class, and each call gives that
    // same object.
    type->Answer(std::move(method), [instance] { return instance; });
    return type;
}

JavaProxy& JavaProxy::Ignore(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        Answer(name, [] {});
    }
    return *this;
}

JavaProxy& JavaProxy::SetField(std::string name, JavaValue value) {
    fields[std::move(name)] = std::move(value);
    return *this;
}

JavaValue JavaProxy::Invoke(std::string_view method, JavaArguments arguments) {
    const auto found = methods.find(method);
    if (found == methods.end()) {
        throw NoSuchMember(ClassName(), method);
    }
    return found->second(arguments);
}

JavaValue JavaProxy::Field(std::string_view name) {
    const auto found = fields.find(name);
    // The base version throws, so an unknown field is an error and not a null value.
    return found == fields.end() ? JavaTarget::Field(name) : found->second;
}

}  // namespace Main

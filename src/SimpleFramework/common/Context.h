// A blackboard on which the steps of one flow leave values for one another.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace SimpleFramework {

class Context {
public:
    /// Replaces whatever the key held.
    void AddContext(std::string_view key, std::any value) {
        values.insert_or_assign(std::string(key), std::move(value));
    }

    /// A missing key gives `T{}`; a value of another type throws `std::bad_any_cast`.
    template <class T>
    T GetContext(std::string_view key) const {
        const auto entry = values.find(key);
        return entry == values.end() ? T{} : std::any_cast<T>(entry->second);
    }

    bool HasContext(std::string_view key) const { return values.contains(key); }
    void ClearContext(std::string_view key) { values.erase(std::string(key)); }
    void ClearAllContext() { values.clear(); }

private:
    std::map<std::string, std::any, std::less<>> values;
};

}  // namespace SimpleFramework

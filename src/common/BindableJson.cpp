#include "common/BindableJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Main::BindableJson {

std::string ToText(const Json& json) {
    constexpr int NoIndent = -1;
    return json.dump(NoIndent, ' ', false, Json::error_handler_t::replace);
}

Json Parse(std::string_view text) {
    // Reading such a number into an int would be undefined, and the parser does not check.
    const auto refuseHugeReals = [](int /*depth*/, Json::parse_event_t /*event*/, const Json& value) {
        if (value.is_number_float() && std::abs(value.get<double>()) > std::numeric_limits<int>::max()) {
            throw std::out_of_range("a number is too large");
        }
        return true;
    };
    return Json::parse(text, refuseHugeReals);
}

}  // namespace Main::BindableJson

#include "common/BindableJson.h"

namespace Main::BindableJson {

std::string ToText(const Json& json) {
    constexpr int NoIndent = -1;
    return json.dump(NoIndent, ' ', false, Json::error_handler_t::replace);
}

Json Parse(std::string_view text) {
    return Json::parse(text);
}

}  // namespace Main::BindableJson

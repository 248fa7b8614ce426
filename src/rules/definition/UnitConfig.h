// The tables from which the seats get their names and faces.
#pragma once

#include <vector>

#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "rules/definition/Enums.h"

namespace Main {

struct VirtualName {
    std::string name;
    EGender sex{};
};

struct NameConfig {
    std::vector<VirtualName> names;
};

struct VirtualAvatar {
    Sprite sprite;
    EGender sex{};
};

/// A photo id is a position in `photos`.
struct PhotoConfig {
    std::vector<VirtualAvatar> photos;
};

void from_json(const Json& json, VirtualName& record);
void from_json(const Json& json, NameConfig& record);
void from_json(const Json& json, VirtualAvatar& record);
void from_json(const Json& json, PhotoConfig& record);

}  // namespace Main

#include "common/BaseModel.h"

#include "common/Log.h"

namespace Main {

void BaseModel::OnInit() {
    persistenceUtility = GetUtility<IPersistenceUtility>();
}

std::string BaseModel::NameOf(std::string_view property, std::string_view prefix) const {
    return fmt::format("{}{}.{}", prefix, TypeName(typeid(*this)), property);
}

bool BaseModel::TryLoad(const std::string& key, const std::function<bool()>& load) {
    std::string reason = "it has the wrong shape";
    try {
        if (load()) return true;
    } catch (const std::exception& error) {
        reason = error.what();
    }
    Log::E("Persistence", fmt::format("The stored {} is replaced by its default: {}", key, reason));
    replacedKeys.push_back(key);
    return false;
}

}  // namespace Main

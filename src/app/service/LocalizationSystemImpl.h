// Loads the text table of the device's language and looks texts up in it.
#pragma once

#include "app/service/ILocalizationSystem.h"
#include "common/Main.h"
#include "engine/core/Architecture.h"
#include "engine/core/Task.h"

namespace Main {

struct TextTable;

class LocalizationSystemImpl final : public System, public ILocalizationSystem {
public:
    std::string GetLocalization(std::string_view key) const override;
    void ChangeLocalization(ELocalization localization) override;

private:
    void OnInit() override;
    Task<> Load(ELocalization localization);

    std::shared_ptr<const TextTable> languages;
};

}  // namespace Main

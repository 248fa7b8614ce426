// Offers the fonts of the system on a device that has the memory for them.
#pragma once

#include "app/service/IDynamicFontSystem.h"
#include "engine/core/Architecture.h"
#include "engine/platform/Desktop.h"

namespace Main {

class DynamicFontSystemImpl final : public System, public IDynamicFontSystem {
public:
    explicit DynamicFontSystemImpl(int memoryMegabytes = Desktop::SystemMemoryMegabytes());

    const FontAssets& GetFontAssets() const override { return rtxFonts; }

private:
    FontAssets rtxFonts;
};

}  // namespace Main

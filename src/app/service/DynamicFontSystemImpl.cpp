/*
 * Offers the system fonts only above 3072 megabytes of memory; at exactly 3072 the list stays
 * empty.
 */
#include "app/service/DynamicFontSystemImpl.h"

#include "engine/text/SystemFonts.h"

namespace Main {
namespace {

constexpr int SmallDeviceMegabytes = 3072;

}  // namespace

DynamicFontSystemImpl::DynamicFontSystemImpl(int memoryMegabytes) {
    if (memoryMegabytes > SmallDeviceMegabytes) rtxFonts.push_back(std::make_shared<SystemFonts>());
}

}  // namespace Main

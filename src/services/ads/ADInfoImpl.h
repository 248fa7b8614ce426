/*
 * Stores when an interstitial was last reported dismissed, so that the gap between two ads also
 * holds across launches.
 */
#pragma once

#include "common/BaseModel.h"
#include "services/ads/IADInfo.h"

namespace Main {

class ADInfoImpl : public BaseModel, public IADInfo {
public:
    Observable<std::int64_t>& LastAdTick() override { return lastAdTick; }

protected:
    void OnInit() override {
        BaseModel::OnInit();
        Persist(lastAdTick, "LastAdTick");
    }

private:
    Observable<std::int64_t> lastAdTick;
};

}  // namespace Main

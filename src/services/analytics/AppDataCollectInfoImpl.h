/*
 * Holds the analytics figures as observables and, in OnInit, has each of them persisted under a
 * fixed name.
 */
#pragma once

#include "common/BaseModel.h"
#include "common/Tally.h"
#include "services/analytics/IAppDataCollectInfo.h"

namespace Main {

class AppDataCollectInfoImpl : public BaseModel, public IAppDataCollectInfo {
public:
    Observable<std::int64_t>& LastOpenTime() override { return lastOpenTime; }
    Observable<int>& InterAdCount() override { return interAdCount; }
    Observable<EIsOfferWallUser>& IsOfferWallUser() override { return isOfferWallUser; }

protected:
    void OnInit() override {
        BaseModel::OnInit();
        Persist(lastOpenTime, "LastOpenTime");
        Persist(interAdCount, "InterAdCount", 0, IsSoundTally);
        Persist(isOfferWallUser, "IsOfferWallUser");
    }

private:
    Observable<std::int64_t> lastOpenTime;
    Observable<int> interAdCount;
    // None must stand for no report yet: SendIsOfferWallUser uses it to tell a first report from a
    // change.
    Observable<EIsOfferWallUser> isOfferWallUser;
};

}  // namespace Main

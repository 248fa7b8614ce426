/*
 * Fetches the Java consent utility once, at construction, and passes it whatever activity is
 * current when `OnCreate` is called.
 */
#include "services/platform/Consent.h"

#include "services/ServiceHosts.h"

namespace Main {

ConsentUtil::ConsentUtil()
    : consentUtil(ServiceHosts::Current().java->FindClass(JavaClasses::Consent).Call<JavaObject>("getInstance")) {}

void ConsentUtil::OnCreate() const {
    consentUtil.Call("onCreate", ServiceHosts::Current().java->CurrentActivity());
}

}  // namespace Main

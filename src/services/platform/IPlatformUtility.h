#pragma once

#include "app/service/ELocalization.h"

namespace Main {

/// The device's language, and the three places outside the game that a button can lead to.
class IPlatformUtility {
public:
    virtual ~IPlatformUtility() = default;

    /// English when the game does not speak the device's language.
    virtual ELocalization PlatformLanguage() = 0;
    /// Opens the game's page in the store.
    virtual void Evaluation() = 0;
    /// Opens the privacy policy.
    virtual void Privacy() = 0;
    /// Starts a feedback mail.
    virtual void ContactUs() = 0;
};

}  // namespace Main

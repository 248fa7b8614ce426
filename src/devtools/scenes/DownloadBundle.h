// A test scene that fetches the bundle at the setting `testBundleAddress`, and logs the version file in it.
#pragma once

#include "common/Main.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace Main {

class DownloadBundle final : public Component {
public:
    /// Whether the text, or the reason why there is none, has been logged.
    bool IsDone() const { return isDone; }

private:
    void Start() override { Fetch().Forget(); }
    Task<> Fetch();

    bool isDone = false;
};

}  // namespace Main

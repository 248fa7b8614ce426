// Starts the platform's consent utility at launch. The game reads nothing back from it.
#pragma once

#include "SimpleFramework/common/Singleton.h"
#include "engine/scene/Component.h"
#include "services/java/JavaObject.h"

namespace Main {

class ConsentUtil : public Singleton<ConsentUtil> {
public:
    ConsentUtil();

    /// Hands the utility the current activity.
    void OnCreate() const;

private:
    JavaObject consentUtil;
};

/// There is one in the boot scene.
class ConsentTool : public Component {
protected:
    void Start() override { ConsentUtil::Instance().OnCreate(); }
};

}  // namespace Main

// What a pooled object implements to be emptied on its way back.
#pragma once

namespace SimpleFramework {

class IReference {
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;
};

}  // namespace SimpleFramework

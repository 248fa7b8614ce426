// Something that plays, can be stopped, and can say how it ended.
#pragma once

#include "common/Main.h"
#include "engine/core/Task.h"

namespace SimpleFramework {

enum class EPlayResult { Finished, Cancelled };

class IPlayableController {
public:
    virtual ~IPlayableController() = default;
    /// Ends the play where it stands.
    virtual void Stop() = 0;
};

/// `T` is the thing that it plays.
template <class T>
class APlayableController : public IPlayableController {
public:
    virtual void Init(T playable) = 0;
    /// Plays from the beginning. The result is `Cancelled` after `Stop`, and `Finished` after any other end.
    virtual Task<EPlayResult> GetAwater() = 0;
    /// Plays from the beginning, with nobody waiting.
    virtual void FireAndForget() = 0;
    /// Ends the play and gives the controller up.
    virtual void Dispose() = 0;
};

}  // namespace SimpleFramework

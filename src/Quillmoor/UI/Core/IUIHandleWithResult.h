#pragma once

#include "Quillmoor/UI/Core/IUIHandle.h"

namespace Tarnwick::UI {

// A handle whose screen produces a choice of the player.
template <class TResult>
class IUIHandleWithResult : public virtual IUIHandle {
public:
    // Called by the screen root at the end of its idle phase; only the first result counts.
    virtual void SetResult(TResult result) = 0;
};

}  // namespace Tarnwick::UI

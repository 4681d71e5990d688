#pragma once

#include "Platform/Async/Task.h"

namespace Tarnwick::UI {

// One showing of one screen, as the feature that asked for it sees it. The screen's root drives the
// phases; each phase completes at most once, and any number of callers may await it, before or after.
class IUIHandle {
public:
    virtual ~IUIHandle() = default;

    // The screen has been placed on its layer; its initialisation and show phase follow.
    [[nodiscard]] virtual Platform::Async::Task<> OnStart() const = 0;
    // The show phase has ended and the screen waits for the player.
    [[nodiscard]] virtual Platform::Async::Task<> OnEnterIdle() const = 0;
    // The idle phase has ended, before the hide phase.
    [[nodiscard]] virtual Platform::Async::Task<> OnExitIdle() const = 0;
    // The hide phase has ended: the screen is gone.
    [[nodiscard]] virtual Platform::Async::Task<> OnComplete() const = 0;

    // Called by the screen root only. A phase that already ended (done or cancelled) stays as it was.
    virtual void SetStarted() = 0;
    virtual void SetEnterIdle() = 0;
    virtual void SetExitIdle() = 0;
    virtual void SetComplete() = 0;
    // Cancels every phase that has not ended yet.
    virtual void Cancel() = 0;
};

}  // namespace Tarnwick::UI

#pragma once

#include <memory>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/UI/Core/IUIHandleWithResult.h"
#include "Quillmoor/UI/Core/UIRootBase.h"

namespace Tarnwick::UI {

// A screen whose idle phase yields the player's choice. The result reaches the handle before the screen
// leaves idle, so an awaiter of OnResult resumes while the screen is still hiding.
template <class TUIHandle, class TUIResult>
class UIRootWithResultBase : public UIRootBase<TUIHandle> {
public:
    UIRootWithResultBase() = default;
    UIRootWithResultBase(const UIRootWithResultBase&) = default;

protected:
    [[nodiscard]] Platform::Async::Task<> Idle(Platform::Async::CancellationToken ct) final {
        // Held here: the root may be gone once the choice arrives.
        const std::shared_ptr<TUIHandle> handle = this->UIHandle();
        TUIResult result = co_await IdleWithResult(std::move(ct));
        static_cast<IUIHandleWithResult<TUIResult>&>(*handle).SetResult(std::move(result));
    }

    [[nodiscard]] virtual Platform::Async::Task<TUIResult> IdleWithResult(
        Platform::Async::CancellationToken ct) = 0;
};

}  // namespace Tarnwick::UI

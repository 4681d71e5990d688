#pragma once

#include <memory>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Ui/UiEvent.h"

namespace Platform::Ui {

// Awaiting UI events: a task that completes at the next invocation of an event, or ends cancelled when
// either token is cancelled (the caller's, and usually the control's own destruction token).
class UiAsync {
public:
    template <class... Args>
    static Async::Task<> NextInvocation(
        UiEvent<Args...>& event, const Async::CancellationToken& token,
        const Async::CancellationToken& ownerToken = Async::CancellationToken::None()) {
        if (token.IsCancellationRequested() || ownerToken.IsCancellationRequested()) {
            return Async::Task<>::FromCanceled();
        }
        struct State {
            Async::TaskCompletionSource<> completion;
            Subscription onEvent;
            Subscription onCancel;
            Subscription onOwnerGone;
            void Finish(bool canceled) {
                // Moved out: the subscriptions own the callbacks that are running now.
                auto a = std::move(onEvent);
                auto b = std::move(onCancel);
                auto c = std::move(onOwnerGone);
                if (canceled) {
                    completion.TrySetCanceled();
                } else {
                    completion.TrySetResult();
                }
            }
        };
        auto state = std::make_shared<State>();
        auto task = state->completion.GetTask();
        state->onEvent = event.Subscribe([state](Args...) { state->Finish(false); });
        state->onCancel = token.Register([state] { state->Finish(true); });
        state->onOwnerGone = ownerToken.Register([state] { state->Finish(true); });
        return task;
    }
};

}  // namespace Platform::Ui

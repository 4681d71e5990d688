#pragma once

#include <utility>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/UI/Core/IUIHandleWithResult.h"
#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::UI {

// The base of handles whose screen yields a result. OnResult completes while the screen may still be
// hiding; OnCompleteWithResult waits until it is gone. A cancelled showing cancels the result too.
template <class TResult>
class UIHandleWithResultBase : public UIHandleBase, public IUIHandleWithResult<TResult> {
public:
    UIHandleWithResultBase() = default;

    [[nodiscard]] Platform::Async::Task<TResult> OnResult() const { return onResultTCS_.GetTask(); }

    // Each call starts a wait of its own: the result once the screen has gone, cancelled when either the
    // result or the completion is.
    [[nodiscard]] Platform::Async::Task<TResult> OnCompleteWithResult() const {
        return AwaitResultThenComplete(OnResult(), OnComplete());
    }

protected:
    void OnCancel() override {
        UIHandleBase::OnCancel();
        onResultTCS_.TrySetCanceled();
    }

private:
    void SetResult(TResult result) override { onResultTCS_.TrySetResult(std::move(result)); }

    // Takes the tasks by value so the wait holds no reference to the handle.
    static Platform::Async::Task<TResult> AwaitResultThenComplete(Platform::Async::Task<TResult> result,
                                                                  Platform::Async::Task<> complete) {
        TResult value = co_await result;
        co_await complete;
        co_return value;
    }

    Platform::Async::TaskCompletionSource<TResult> onResultTCS_;
};

}  // namespace Tarnwick::UI

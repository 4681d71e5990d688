#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/FrameTime.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Async/TimeoutException.h"
#include "Platform/Core/TimeSpan.h"

namespace Platform::Async {

// Which clock a delay counts in: scaled frame time, frame time without the scale, or wall time.
enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

// Frame-driven waits on Scheduler::Main(). Each completes in the given phase of the first frame at which
// its condition holds, never in the frame it was started in; a canceled token ends it at once with
// OperationCanceledException and removes its tick and its token registration. A token that is already
// canceled gives an already-canceled task.

// Waits `ms` milliseconds (a negative value waits as zero: until the next frame).
Task<> Delay(int ms, CancellationToken ct = {}, DelayType type = DelayType::DeltaTime,
             FramePhase phase = FramePhase::Update);
Task<> Delay(TimeSpan delay, CancellationToken ct = {}, DelayType type = DelayType::DeltaTime,
             FramePhase phase = FramePhase::Update);
// Waits until `frames` more frames have begun; zero or less completes at once.
Task<> DelayFrame(int frames, CancellationToken ct = {}, FramePhase phase = FramePhase::Update);
// Waits for the given phase of the next frame.
Task<> NextFrame(FramePhase phase = FramePhase::Update, CancellationToken ct = {});
// Waits for the next run of the given phase, which may be later in this frame.
Task<> Yield(FramePhase phase = FramePhase::Update, CancellationToken ct = {});
// Tests `predicate` now and then once per frame; completes when it returns true. A predicate that throws
// fails the task with its exception.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken ct = {},
                 FramePhase phase = FramePhase::Update);
// Completes successfully when `ct` is canceled; with a token that cannot be canceled it never completes.
Task<> WaitUntilCanceled(CancellationToken ct);

// The outcome of `task`, or TimeoutException when it has not completed after `timeout`. The task itself
// goes on; its later outcome is ignored.
template <class T>
Task<T> Timeout(Task<T> task, TimeSpan timeout, DelayType type = DelayType::DeltaTime);
template <class T>
Task<T> Timeout(Task<T> task, int ms, DelayType type = DelayType::DeltaTime) {
    return Timeout(std::move(task), TimeSpan::FromMilliseconds(ms), type);
}

template <class T>
Task<T> Timeout(Task<T> task, TimeSpan timeout, DelayType type) {
    if (task.IsCompleted()) {
        return task;
    }
    TaskCompletionSource<T> result;
    auto timer = std::make_shared<CancellationTokenSource>();
    const Task<> delay = Delay(timeout, timer->Token(), type);
    const detail::TaskStateBase* delayState = delay.State().get();
    delay.OnCompleted([result, delayState] {
        if (delayState->Status() == TaskStatus::Succeeded) {
            result.TrySetException(std::make_exception_ptr(TimeoutException()));
        }
    });
    const detail::TaskState<T>* taskState = task.State().get();
    task.OnCompleted([result, timer, taskState] {
        switch (taskState->Status()) {
            case TaskStatus::Succeeded:
                if constexpr (std::is_void_v<T>) {
                    result.TrySetResult();
                } else {
                    result.TrySetResult(taskState->GetResult());
                }
                break;
            case TaskStatus::Canceled:
                result.TrySetCanceled();
                break;
            default:
                result.TrySetException(taskState->Exception());
                break;
        }
        timer->Cancel();
    });
    return result.GetTask();
}

}  // namespace Platform::Async

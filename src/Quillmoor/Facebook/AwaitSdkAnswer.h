#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"

namespace Tarnwick::Quillmoor::Facebook {

// The task of a source an SDK callback completes, cancelled with `ct`; the registration lasts as long as
// the wait.
template <class T>
Platform::Async::Task<T> AwaitSdkAnswer(Platform::Async::TaskCompletionSource<T> source,
                                        Platform::Async::CancellationToken ct) {
    const Platform::Subscription registration = ct.Register([source] { source.TrySetCanceled(); });
    const Platform::Async::Task<T> task = source.GetTask();
    co_return co_await task;
}

}  // namespace Tarnwick::Quillmoor::Facebook

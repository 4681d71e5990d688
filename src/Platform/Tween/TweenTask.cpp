/*
 * Turns a tween into an awaitable task that finishes when the tween ends or its token is
 * cancelled. Both the tween's end listener and the token's callback share one Await, and whichever
 * decides it first fixes the outcome; later calls do nothing. The cancel behaviour settles what
 * happens to the tween and whether the task ends normally or as cancelled.
 */
#include "Platform/Tween/TweenTask.h"

#include <memory>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Tween/detail/TweenCore.h"

namespace Platform::Tween {
namespace {

// One await: its outcome and its registration on the token, dropped as soon as the await is decided.
struct Await {
    Async::TaskCompletionSource<> result;
    Subscription registration;
    bool decided = false;
    bool inCancel = false;

    void Succeed() {
        if (decided) {
            return;
        }
        // Set before the result is published, because code resumed by it could come back here.
        decided = true;
        Release();
        result.TrySetResult();
    }
    void Cancel() {
        if (decided) {
            return;
        }
        decided = true;
        Release();
        result.TrySetCanceled();
    }
    void Release() {
        // Not from inside the token's own callback: the token is delivering it right now.
        if (!inCancel) {
            registration.Dispose();
        }
    }
};

}  // namespace

Async::Task<> ToTask(const Tween& tween, Async::CancellationToken ct, TweenCancelBehaviour behaviour) {
    const std::shared_ptr<detail::TweenCore> core = tween.Core();
    // With nothing left to wait for, the task is finished at once. A cancelled token still counts,
    // but only for the behaviours that cancel the await.
    if (!core || core->killed || core->completed) {
        if (ct.IsCancellationRequested() && behaviour != TweenCancelBehaviour::Kill &&
            behaviour != TweenCancelBehaviour::Complete) {
            return Async::Task<>::FromCanceled();
        }
        return Async::Task<>::CompletedTask();
    }
    auto await = std::make_shared<Await>();
    core->endListeners.push_back([await] { await->Succeed(); });
    if (ct.CanBeCanceled()) {
        // A weak reference, so that a long-lived token doesn't keep the tween's core alive.
        const std::weak_ptr<detail::TweenCore> weakCore = core;
        auto onCancel = [await, weakCore, behaviour] {
            if (await->decided) {
                return;
            }
            await->inCancel = true;
            const bool cancelAwait = behaviour == TweenCancelBehaviour::KillAndCancelAwait ||
                                     behaviour == TweenCancelBehaviour::CompleteAndCancelAwait ||
                                     behaviour == TweenCancelBehaviour::CancelAwait;
            // Cancelling comes before the kill or completion below, which can trigger the end
            // listener; its Succeed would otherwise win and the await would end normally.
            if (cancelAwait) {
                await->Cancel();
            }
            if (const auto target = weakCore.lock()) {
                if (behaviour == TweenCancelBehaviour::Complete ||
                    behaviour == TweenCancelBehaviour::CompleteAndCancelAwait) {
                    target->Complete(true);
                    target->Kill();
                } else if (behaviour != TweenCancelBehaviour::CancelAwait) {
                    target->Kill();
                }
            }
            // Ends the await normally for Kill and Complete even if the tween is already gone;
            // after a cancel it has no effect.
            await->Succeed();
            await->inCancel = false;
        };
        await->registration = ct.Register(std::move(onCancel));
        if (await->decided) {
            // Decided while registering (the token was already cancelled).
            await->registration.Dispose();
        }
    }
    return await->result.GetTask();
}

}  // namespace Platform::Tween

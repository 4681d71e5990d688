#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Services/Invites/InviteError.h"
#include "Quillmoor/Social/GetSocial/GetSocialErrorException.h"

namespace Tarnwick::Quillmoor::Social {

// One service call as a task. The call gets a promise to settle from the service's callbacks; the token
// cancels it. The first outcome decides, and settling ends the token's registration.
template <class T>
class GetSocialCall {
public:
    class Promise {
    public:
        template <class U = T>
        requires(!std::is_void_v<U>) void Resolve(U value) const {
            state_->source.TrySetResult(std::move(value));
            Release();
        }
        template <class U = T>
        requires std::is_void_v<U>
        void Resolve() const {
            state_->source.TrySetResult();
            Release();
        }
        void Fail(const Platform::Services::Invites::InviteError& error) const {
            state_->source.TrySetException(std::make_exception_ptr(GetSocialErrorException(error)));
            Release();
        }
        void Fail(std::exception_ptr exception) const {
            state_->source.TrySetException(std::move(exception));
            Release();
        }
        void Cancel() const {
            state_->source.TrySetCanceled();
            Release();
        }

    private:
        friend class GetSocialCall;
        struct State {
            Platform::Async::TaskCompletionSource<T> source;
            Platform::Subscription registration;
        };
        void Release() const { state_->registration.Dispose(); }
        std::shared_ptr<State> state_ = std::make_shared<State>();
    };

    static Platform::Async::Task<T> Run(Platform::Async::CancellationToken ct,
                                        const std::function<void(const Promise&)>& call) {
        Promise promise;
        Platform::Async::Task<T> task = promise.state_->source.GetTask();
        if (ct.IsCancellationRequested()) {
            promise.Cancel();
            return task;
        }
        // The registration holds only the source, so nothing keeps the promise alive through it.
        promise.state_->registration =
            ct.Register([source = promise.state_->source] { source.TrySetCanceled(); });
        call(promise);
        return task;
    }
};

}  // namespace Tarnwick::Quillmoor::Social

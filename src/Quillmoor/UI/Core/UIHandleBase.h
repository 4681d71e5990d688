#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Quillmoor/UI/Core/IUIHandle.h"

namespace Tarnwick::UI {

// The base of every screen handle: four phase completions owned by the handle. The phase setters and
// Cancel are private, so only code holding the handle as an IUIHandle (the screen root) drives it.
// Keep handles in std::shared_ptr; awaiters of a phase that never ends are dropped with the handle.
class UIHandleBase : public virtual IUIHandle {
public:
    UIHandleBase() = default;
    UIHandleBase(const UIHandleBase&) = delete;
    UIHandleBase& operator=(const UIHandleBase&) = delete;
    ~UIHandleBase() override = default;

    [[nodiscard]] Platform::Async::Task<> OnStart() const override { return onStartTCS_.GetTask(); }
    [[nodiscard]] Platform::Async::Task<> OnEnterIdle() const override { return onEnterIdleTCS_.GetTask(); }
    [[nodiscard]] Platform::Async::Task<> OnExitIdle() const override { return onExitIdleTCS_.GetTask(); }
    [[nodiscard]] Platform::Async::Task<> OnComplete() const override { return onCompleteTCS_.GetTask(); }

protected:
    // Runs at the end of every Cancel, after the phases were cancelled. Derived handles cancel what they
    // add; the base has nothing to do.
    virtual void OnCancel() {}

private:
    void SetStarted() override;
    void SetEnterIdle() override;
    void SetExitIdle() override;
    void SetComplete() override;
    void Cancel() override;

    Platform::Async::TaskCompletionSource<> onStartTCS_;
    Platform::Async::TaskCompletionSource<> onEnterIdleTCS_;
    Platform::Async::TaskCompletionSource<> onExitIdleTCS_;
    Platform::Async::TaskCompletionSource<> onCompleteTCS_;
};

}  // namespace Tarnwick::UI

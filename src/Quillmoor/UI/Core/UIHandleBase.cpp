#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::UI {

void UIHandleBase::SetStarted() {
    onStartTCS_.TrySetResult();
}

void UIHandleBase::SetEnterIdle() {
    onEnterIdleTCS_.TrySetResult();
}

void UIHandleBase::SetExitIdle() {
    onExitIdleTCS_.TrySetResult();
}

void UIHandleBase::SetComplete() {
    onCompleteTCS_.TrySetResult();
}

void UIHandleBase::Cancel() {
    // In phase order, so awaiters of an earlier phase resume first.
    onStartTCS_.TrySetCanceled();
    onEnterIdleTCS_.TrySetCanceled();
    onExitIdleTCS_.TrySetCanceled();
    onCompleteTCS_.TrySetCanceled();
    OnCancel();
}

}  // namespace Tarnwick::UI

/*
 * Settles an asset operation once: the first Succeed or Fail records the outcome and End publishes
 * it, while later calls return without effect.
 */
#include "Platform/Assets/detail/OperationState.h"

#include <stdexcept>

namespace Platform::Assets::detail {

void OperationState::Succeed() {
    if (done) {
        return;
    }
    status = OperationStatus::Succeeded;
    percent = 1;
    End();
}

void OperationState::Fail(std::exception_ptr failure) {
    if (done) {
        return;
    }
    status = OperationStatus::Failed;
    exception = failure;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& ex) {
        error = ex.what();
    } catch (...) {
        error = "unknown failure";
    }
    End();
}

void OperationState::End() {
    done = true;
    finishNow = nullptr;
    download.isDone = true;
    auto callbacks = std::move(completedCallbacks);
    completedCallbacks.clear();
    // Hold a copy: a resumed awaiter may drop the last handle.
    const auto source = completion;
    // Completes as a result after Fail too, so an awaiter has to read status and exception to
    // learn of a failure.
    source.TrySetResult();
    for (auto& callback : callbacks) {
        callback();
    }
}

}  // namespace Platform::Assets::detail

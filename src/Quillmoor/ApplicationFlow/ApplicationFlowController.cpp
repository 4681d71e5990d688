/*
 * Runs the registered idle handlers one by one while the UI is blocked. Initialize hooks the
 * controller to the will-become-idle event. Handle turns the weak references into strong ones and
 * gives them to the RunPass coroutine, which awaits them in order. After construction only the
 * list of weak references changes, through RegisterIdleHandler and UnRegisterIdleHandler.
 */
#include "Quillmoor/ApplicationFlow/ApplicationFlowController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Quillmoor/ApplicationFlow/ApplicationIdleFlowCanceledException.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"
#include "Quillmoor/UIBlock/IUIBlockController.h"
#include "Quillmoor/UIBlock/UIBlock.h"
#include "Quillmoor/UIBlock/UIBlockScope.h"

namespace Tarnwick::Quillmoor::ApplicationFlow {

namespace {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

// `handlers` is the pass's own copy: the pass keeps each alive until it has had its turn.
Task<> RunPass(std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
               std::vector<std::shared_ptr<IApplicationFlowIdleHandler>> handlers, CancellationToken ct) {
    // The scope lives in the coroutine frame, so the block holds across the awaits below and ends
    // on each way out: end of the list, cancellation or another exception.
    UIBlock::UIBlockScope block(uiBlockController->SetState(UIBlock::UIBlockState::Blocked, "Handle"));
    for (const auto& handler : handlers) {
        try {
            co_await handler->Handle(ct);
        } catch (const ApplicationIdleFlowCanceledException&) {
            co_return;
        }
    }
}

}  // namespace

ApplicationFlowController::ApplicationFlowController(
    std::shared_ptr<Gameplay::IGameplayEventReceiver<Gameplay::IWillBecomeIdleEventHandler>>
        willBecomeIdleEventHandler,
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController)
    : willBecomeIdleEventHandler_(std::move(willBecomeIdleEventHandler)),
      uiBlockController_(std::move(uiBlockController)) {
    if (!willBecomeIdleEventHandler_ || !uiBlockController_) {
        throw std::invalid_argument(
            "ApplicationFlowController: the event receiver or the UI block controller is missing");
    }
}

void ApplicationFlowController::RegisterIdleHandler(
    std::shared_ptr<IApplicationFlowIdleHandler> idleHandler) {
    if (!idleHandler) {
        throw std::invalid_argument("ApplicationFlowController::RegisterIdleHandler: null handler");
    }
    idleHandlers_.push_back(std::move(idleHandler));
}

void ApplicationFlowController::UnRegisterIdleHandler(
    const std::shared_ptr<IApplicationFlowIdleHandler>& idleHandler) {
    // An expired entry locks to null, so without this return a null argument would match such an
    // entry and erase it.
    if (!idleHandler) {
        return;
    }
    const auto found = std::find_if(idleHandlers_.begin(), idleHandlers_.end(),
                                    [&](const auto& registered) { return registered.lock() == idleHandler; });
    if (found != idleHandlers_.end()) {
        idleHandlers_.erase(found);
    }
}

void ApplicationFlowController::Initialize() {
    // shared_from_this needs a shared_ptr that already owns the controller, so this can't move
    // into the constructor: there it would throw std::bad_weak_ptr.
    willBecomeIdleEventHandler_->Register(shared_from_this());
}

Task<> ApplicationFlowController::Handle(CancellationToken ct) {
    std::vector<std::shared_ptr<IApplicationFlowIdleHandler>> snapshot;
    snapshot.reserve(idleHandlers_.size());
    for (const auto& weak : idleHandlers_) {
        if (auto handler = weak.lock()) {
            snapshot.push_back(std::move(handler));
        }
    }
    // RunPass takes its arguments by value and keeps them in the coroutine frame, so the pass
    // needs neither this object nor the local vector once Handle has returned.
    return RunPass(uiBlockController_, std::move(snapshot), ct);
}

}  // namespace Tarnwick::Quillmoor::ApplicationFlow

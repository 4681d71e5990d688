/*
 * Routes each back press from the input controller to the last handler in the stack, or to nobody
 * while a lock exists. Initialize starts the subscription and Dispose ends it. Handlers and locks
 * are kept as raw addresses, so handlers must be removed before they die, while locks unregister
 * themselves.
 */
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonLock.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonHandler.h"
#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonInputController.h"

namespace Tarnwick::Quillmoor::AndroidBackButton {

AndroidBackButtonController::AndroidBackButtonController(
    std::shared_ptr<IAndroidBackButtonInputController> androidBackButtonInputController)
    : androidBackButtonInputController_(std::move(androidBackButtonInputController)) {
    if (!androidBackButtonInputController_) {
        throw std::invalid_argument("AndroidBackButtonController: no input controller");
    }
}

// A handler added twice is stored twice and needs two removals.
void AndroidBackButtonController::AddBackButtonHandler(IAndroidBackButtonHandler& handler) {
    handlerStack_.push_back(&handler);
}

void AndroidBackButtonController::RemoveBackButtonHandler(const IAndroidBackButtonHandler& handler) {
    // Matches by address and erases the oldest entry; an unknown handler is ignored.
    const auto found = std::find(handlerStack_.begin(), handlerStack_.end(), &handler);
    if (found != handlerStack_.end()) {
        handlerStack_.erase(found);
    }
}

std::shared_ptr<AndroidBackButtonLock> AndroidBackButtonController::LockBackButton() {
    // The lock gets a weak reference, so holding a lock does not keep the controller alive.
    std::weak_ptr<AndroidBackButtonController> self = weak_from_this();
    if (self.expired()) {
        throw std::logic_error("AndroidBackButtonController: locks need a controller owned by a shared_ptr");
    }
    auto lock = std::make_shared<AndroidBackButtonLock>(std::move(self));
    // Only the address is kept: the caller owns the lock, and dropping its last reference unlocks.
    locks_.push_back(lock.get());
    return lock;
}

void AndroidBackButtonController::UnlockBackButton(const AndroidBackButtonLock& lock) {
    // Several locks may be held at once; presses get through again only when the last has gone.
    const auto found = std::find(locks_.begin(), locks_.end(), &lock);
    if (found != locks_.end()) {
        locks_.erase(found);
    }
}

void AndroidBackButtonController::HandleAndroidBackButtonPressed() {
    if (!locks_.empty() || handlerStack_.empty()) {
        return;
    }
    // Taken before the call: the receiver may remove itself (or others) while it handles the press.
    IAndroidBackButtonHandler* const receiver = handlerStack_.back();
    receiver->HandleAndroidBackButtonPressed();
}

void AndroidBackButtonController::Initialize() {
    // The callback captures `this`, so the subscription must end before the controller does.
    pressedSubscription_ = androidBackButtonInputController_->OnBackButtonPressed().Subscribe(
        [this] { HandleAndroidBackButtonPressed(); });
}

void AndroidBackButtonController::Dispose() {
    pressedSubscription_.Dispose();
}

}  // namespace Tarnwick::Quillmoor::AndroidBackButton

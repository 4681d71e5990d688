/*
 * Releases its hold on the back button once, on Dispose or at destruction, whichever comes first.
 */
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonLock.h"

#include <utility>

#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"

namespace Tarnwick::Quillmoor::AndroidBackButton {

AndroidBackButtonLock::AndroidBackButtonLock(std::weak_ptr<IAndroidBackButtonController> backButtonController)
    : backButtonController_(std::move(backButtonController)) {}

AndroidBackButtonLock::~AndroidBackButtonLock() {
    Dispose();
}

void AndroidBackButtonLock::Dispose() {
    // Emptying the member first makes a second Dispose do nothing; a controller already gone is
    // skipped.
    if (const auto controller = std::exchange(backButtonController_, {}).lock()) {
        controller->UnlockBackButton(*this);
    }
}

}  // namespace Tarnwick::Quillmoor::AndroidBackButton

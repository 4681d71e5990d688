/*
 * Ties one handler registration to an object's lifetime: the constructor adds the handler, and
 * both the destructor and move assignment remove it through Dispose. An empty controller_ with a
 * null handler_ means nothing is held, which is how Dispose and moves leave a scope.
 */
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonScope.h"

#include <stdexcept>
#include <utility>

#include "Quillmoor/UI/Core/AndroidBackButton/IAndroidBackButtonController.h"

namespace Tarnwick::Quillmoor::AndroidBackButton {

AndroidBackButtonScope::AndroidBackButtonScope(
    const std::shared_ptr<IAndroidBackButtonController>& controller, IAndroidBackButtonHandler& handler)
    : controller_(controller), handler_(&handler) {
    if (!controller) {
        throw std::invalid_argument("AndroidBackButtonScope: no controller");
    }
    controller->AddBackButtonHandler(handler);
}

// Emptying the source keeps its destructor from removing the same registration a second time.
AndroidBackButtonScope::AndroidBackButtonScope(AndroidBackButtonScope&& other) noexcept
    : controller_(std::exchange(other.controller_, {})), handler_(std::exchange(other.handler_, nullptr)) {}

AndroidBackButtonScope& AndroidBackButtonScope::operator=(AndroidBackButtonScope&& other) noexcept {
    if (this != &other) {
        Dispose();
        controller_ = std::exchange(other.controller_, {});
        handler_ = std::exchange(other.handler_, nullptr);
    }
    return *this;
}

AndroidBackButtonScope::~AndroidBackButtonScope() {
    Dispose();
}

void AndroidBackButtonScope::Dispose() {
    // Both fields are cleared before the controller is called, so a repeated Dispose finds nothing
    // left to remove. A controller that has already gone is skipped.
    IAndroidBackButtonHandler* const handler = std::exchange(handler_, nullptr);
    if (const auto controller = std::exchange(controller_, {}).lock(); controller && handler != nullptr) {
        controller->RemoveBackButtonHandler(*handler);
    }
}

}  // namespace Tarnwick::Quillmoor::AndroidBackButton

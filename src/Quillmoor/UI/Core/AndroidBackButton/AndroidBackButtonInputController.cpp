/*
 * Checks the Escape key on every engine update and raises the press event when it goes down.
 * Initialize hooks it to the update mediator and Dispose unhooks it, after which no presses are
 * raised.
 */
#include "Quillmoor/UI/Core/AndroidBackButton/AndroidBackButtonInputController.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/Input.h"
#include "Platform/Engine/KeyCode.h"
#include "Quillmoor/PlayerLoop/IUpdateEngineEventMediator.h"

namespace Tarnwick::Quillmoor::AndroidBackButton {

AndroidBackButtonInputController::AndroidBackButtonInputController(
    std::shared_ptr<PlayerLoop::IUpdateEngineEventMediator> updateEngineEventMediator)
    : updateEngineEventMediator_(std::move(updateEngineEventMediator)) {
    if (!updateEngineEventMediator_) {
        throw std::invalid_argument("AndroidBackButtonInputController: no update mediator");
    }
}

void AndroidBackButtonInputController::Initialize() {
    updateSubscription_ = updateEngineEventMediator_->OnUpdate().Subscribe([this] { OnUpdate(); });
}

void AndroidBackButtonInputController::Dispose() {
    updateSubscription_.Dispose();
}

void AndroidBackButtonInputController::OnUpdate() {
    // The engine folds every press of a frame into one key-down.
    if (onBackButtonPressed_.Count() > 0 &&
        Platform::Engine::Input::GetKeyDown(Platform::Engine::KeyCode::Escape)) {
        onBackButtonPressed_.Invoke();
    }
}

}  // namespace Tarnwick::Quillmoor::AndroidBackButton

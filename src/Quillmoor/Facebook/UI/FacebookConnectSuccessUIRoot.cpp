/*
 * Shows one of two object groups, as the handle decides, then waits for the continue button.
 */
#include "Quillmoor/Facebook/UI/FacebookConnectSuccessUIRoot.h"

#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Button.h"

namespace Tarnwick::Quillmoor::Facebook::UI {

void FacebookConnectSuccessUIRoot::Init() {
    // Without a handle the screen falls back to the reload state.
    const bool hasReward = UIHandle() && UIHandle()->HasReward;
    for (const auto& object : ReloadStateObjects) {
        if (object) {
            object->SetActive(!hasReward);
        }
    }
    for (const auto& object : RewardStateObjects) {
        if (object) {
            object->SetActive(hasReward);
        }
    }
}

Platform::Async::Task<> FacebookConnectSuccessUIRoot::Idle(Platform::Async::CancellationToken ct) {
    Platform::Ui::Button* button = ContinueButton.Get();
    if (button == nullptr) {
        throw std::logic_error("FacebookConnectSuccessUIRoot needs its continue button");
    }
    // Returned without co_await, so this is no coroutine and the throw above reaches the caller
    // directly.
    return button->OnClickAsync(ct);
}

}  // namespace Tarnwick::Quillmoor::Facebook::UI

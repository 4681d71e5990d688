/*
 * Keeps one completion source per waiter on a component of the popup and completes them together
 * when the popup is disabled.
 */
#include "Quillmoor/UI/Core/PopupDeactivationTrigger.h"

#include <utility>

#include "Platform/Engine/GameObject.h"

namespace Tarnwick::Quillmoor::UI {

Platform::Async::Task<> PopupDeactivationTrigger::NextDeactivation(Platform::Engine::GameObject& popup) {
    auto& trigger = popup.GetOrAddComponent<PopupDeactivationTrigger>();
    return trigger.waiters_->emplace_back().GetTask();
}

void PopupDeactivationTrigger::OnDisable() {
    // The list is emptied first, so a wait started by a resumed waiter counts for the next
    // deactivation.
    for (const auto& waiter : std::exchange(*waiters_, {})) {
        waiter.TrySetResult();
    }
}

}  // namespace Tarnwick::Quillmoor::UI

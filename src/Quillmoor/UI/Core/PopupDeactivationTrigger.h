#pragma once

#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::UI {

// Tells when its popup object next stops being active (closed, or destroyed while open).
class PopupDeactivationTrigger final : public Platform::Engine::Component {
public:
    // Adds the trigger to the popup when it has none. A popup destroyed without ever being active again
    // never ends the wait; its waiters are dropped with it.
    [[nodiscard]] static Platform::Async::Task<> NextDeactivation(Platform::Engine::GameObject& popup);

protected:
    void OnDisable() override;

private:
    Platform::Engine::RuntimeOnly<std::vector<Platform::Async::TaskCompletionSource<>>> waiters_;
};

}  // namespace Tarnwick::Quillmoor::UI

#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/RuntimeOnly.h"

namespace Platform::Di {
class Container;
}

namespace Tarnwick::DebugSystem {

// Beside a DebugControlsPresenter: when it wakes (the popup's first opening), fills the presenter with
// the view factory and every bound control (the game context's, then its parent's) of the container
// that made the debug canvas.
class DebugControlsPresenterInjector final : public Platform::Engine::Component {
public:
    DebugControlsPresenterInjector() = default;
    DebugControlsPresenterInjector(const DebugControlsPresenterInjector&) = default;

    // Held weakly: the container owns the canvas, not the reverse.
    void SetContainer(std::weak_ptr<Platform::Di::Container> container) {
        container_.Get() = std::move(container);
    }

protected:
    void Awake() override;

private:
    Platform::Engine::RuntimeOnly<std::weak_ptr<Platform::Di::Container>> container_;
};

}  // namespace Tarnwick::DebugSystem

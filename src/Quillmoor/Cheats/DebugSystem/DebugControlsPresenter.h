#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlViewFactory.h"

namespace Tarnwick::DebugSystem {

// The list inside the debug popup: one view per control, in the controls' order, under this object.
class DebugControlsPresenter final : public Platform::Engine::Component {
public:
    DebugControlsPresenter() = default;
    DebugControlsPresenter(const DebugControlsPresenter&) = default;

    // Stores both and builds every control's view at once; a control without a template gets none.
    void Inject(std::shared_ptr<IDebugControlViewFactory> debugControlViewFactory,
                std::vector<std::shared_ptr<IDebugControl>> controls);

    [[nodiscard]] const std::vector<std::shared_ptr<IDebugControl>>& DebugControls() const {
        return debugControls_.Get();
    }

private:
    Platform::Engine::RuntimeOnly<std::vector<std::shared_ptr<IDebugControl>>> debugControls_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<IDebugControlViewFactory>> debugControlViewFactory_;
};

}  // namespace Tarnwick::DebugSystem

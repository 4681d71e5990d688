/*
 * Builds the list in one pass: Inject stores the factory and the controls, then has the factory
 * create their views under this object's transform.
 */
#include "Quillmoor/Cheats/DebugSystem/DebugControlsPresenter.h"

#include <utility>

namespace Tarnwick::DebugSystem {

void DebugControlsPresenter::Inject(std::shared_ptr<IDebugControlViewFactory> debugControlViewFactory,
                                    std::vector<std::shared_ptr<IDebugControl>> controls) {
    debugControlViewFactory_.Get() = std::move(debugControlViewFactory);
    debugControls_.Get() = std::move(controls);
    for (const auto& control : debugControls_.Get()) {
        // The returned view can be dropped, since the copy stays under this transform.
        debugControlViewFactory_.Get()->Create(control, GetTransform());
    }
}

}  // namespace Tarnwick::DebugSystem

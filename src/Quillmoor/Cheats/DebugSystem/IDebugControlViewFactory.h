#pragma once

#include <memory>

#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlView.h"

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::DebugSystem {

// Makes the view of one control from its kind's template.
class IDebugControlViewFactory {
public:
    virtual ~IDebugControlViewFactory() = default;
    // The new view under `parent` (owned by the scene), or null when the control's kind has no template.
    virtual IDebugControlView* Create(std::shared_ptr<IDebugControl> control,
                                      Platform::Engine::Transform& parent) = 0;
};

}  // namespace Tarnwick::DebugSystem

#pragma once

#include <memory>

#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"

namespace Tarnwick::DebugSystem {

// The scene script of a control's view; the view factory registers the control before the view wakes.
class IDebugControlView {
public:
    virtual ~IDebugControlView() = default;
    // A control of another kind than the view shows is a programming error and throws.
    virtual void RegisterControl(std::shared_ptr<IDebugControl> control) = 0;
};

}  // namespace Tarnwick::DebugSystem

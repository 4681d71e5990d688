#pragma once

#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"

namespace Tarnwick::DebugSystem {

// A control with an on/off state.
class IToggleDebugControl : public DebugControlKind<IToggleDebugControl> {
public:
    [[nodiscard]] virtual bool State() const = 0;
    virtual void SetState(bool state) = 0;
};

}  // namespace Tarnwick::DebugSystem

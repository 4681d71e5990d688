#pragma once

#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"

namespace Tarnwick::DebugSystem {

// A control that runs one action when its button is clicked.
class IButtonDebugControl : public DebugControlKind<IButtonDebugControl> {
public:
    virtual void ExecuteAction() = 0;
};

}  // namespace Tarnwick::DebugSystem

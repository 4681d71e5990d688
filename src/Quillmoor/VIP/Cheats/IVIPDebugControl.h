#pragma once

#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"
#include "Quillmoor/VIP/Cheats/ForcedVIPState.h"

namespace Tarnwick::Quillmoor::VIP {

// The VIP pass from the debug menu: the forced feature switch, clearing the saved pass, ending it soon.
class IVIPDebugControl : public DebugSystem::DebugControlKind<IVIPDebugControl> {
public:
    [[nodiscard]] virtual VIP::ForcedVIPState ForcedVIPState() const = 0;
    virtual void SetForcedVIPState(VIP::ForcedVIPState state) = 0;
    virtual void ClearVIPSave() = 0;
    virtual void EndInMinute() = 0;
};

}  // namespace Tarnwick::Quillmoor::VIP

#pragma once

#include "Quillmoor/VIP/Cheats/ForcedVIPState.h"
#include "Quillmoor/VIP/IVIPController.h"

namespace Tarnwick::Quillmoor::VIP {

// The VIP pass as the debug menu drives it: the feature switch may be forced, and the saved pass cleared
// or cut short.
class ICheatsVIPController : public IVIPController {
public:
    ~ICheatsVIPController() override = default;

    [[nodiscard]] virtual VIP::ForcedVIPState ForcedVIPState() const = 0;
    virtual void SetForcedVIPState(VIP::ForcedVIPState state) = 0;
    // No saved pass any more.
    virtual void ClearVIPSave() = 0;
    // The pass (running or not) ends one minute from now.
    virtual void EndInOneMinute() = 0;

protected:
    ICheatsVIPController() = default;
    ICheatsVIPController(const ICheatsVIPController&) = default;
    ICheatsVIPController& operator=(const ICheatsVIPController&) = default;
};

}  // namespace Tarnwick::Quillmoor::VIP

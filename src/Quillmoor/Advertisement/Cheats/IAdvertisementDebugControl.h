#pragma once

#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"

namespace Tarnwick::Quillmoor::Advertisement {

// Rewarded ads faked from the debug menu: while the override is on, every placement reads as loaded or
// not by one flag, and a shown ad rewards or not by another.
class IAdvertisementDebugControl : public DebugSystem::DebugControlKind<IAdvertisementDebugControl> {
public:
    [[nodiscard]] virtual bool IsOverrideActive() const = 0;
    virtual void SetIsOverrideActive(bool value) = 0;
    [[nodiscard]] virtual bool IsRewardedAdLoaded() const = 0;
    virtual void SetIsRewardedAdLoaded(bool value) = 0;
    [[nodiscard]] virtual bool IsSuccess() const = 0;
    virtual void SetIsSuccess(bool value) = 0;
};

}  // namespace Tarnwick::Quillmoor::Advertisement

#pragma once

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Advertisement/IGlobalAdConfig.h"

namespace Tarnwick::Quillmoor::Advertisement {

// The global settings of the generator's rewarded ad, the "AdConfig" member of the global data row.
class GlobalAdConfig final : public IGlobalAdConfig {
public:
    [[nodiscard]] bool CreatorAdSlotSharedCooldown() const override { return creatorAdSlotSharedCooldown_; }
    void SetCreatorAdSlotSharedCooldown(bool value) { creatorAdSlotSharedCooldown_ = value; }
    [[nodiscard]] float CreatorAdSlotRefillRate() const override { return creatorAdSlotRefillRate_; }
    void SetCreatorAdSlotRefillRate(float value) { creatorAdSlotRefillRate_ = value; }

    static const Platform::Json::ClassContract<GlobalAdConfig>& JsonContract();

private:
    bool creatorAdSlotSharedCooldown_ = false;
    float creatorAdSlotRefillRate_ = 0;
};

}  // namespace Tarnwick::Quillmoor::Advertisement

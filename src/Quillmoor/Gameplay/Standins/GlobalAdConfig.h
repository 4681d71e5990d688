#pragma once

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Gameplay/Standins/IGlobalAdConfig.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The rewarded adverts' global settings: the generator ad's two members until its feature lands; other
// members of the row are not kept.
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

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins

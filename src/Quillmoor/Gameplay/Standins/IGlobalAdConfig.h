#pragma once

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The rewarded adverts' global settings, as features read it (stand-in until its feature lands).
class IGlobalAdConfig {
public:
    virtual ~IGlobalAdConfig() = default;

    // One cooldown shared by every generator's ad instead of one per generator.
    [[nodiscard]] virtual bool CreatorAdSlotSharedCooldown() const = 0;
    // The share of a generator's charges its ad gives back.
    [[nodiscard]] virtual float CreatorAdSlotRefillRate() const = 0;

protected:
    IGlobalAdConfig() = default;
    IGlobalAdConfig(const IGlobalAdConfig&) = default;
    IGlobalAdConfig& operator=(const IGlobalAdConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins

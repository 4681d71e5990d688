#pragma once

namespace Tarnwick::Quillmoor::Advertisement {

// The global settings of the generator's rewarded ad, as the board reads them.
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

}  // namespace Tarnwick::Quillmoor::Advertisement

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/PlayerResources/Rewards/PlayerRewardDefinition.h"

namespace Tarnwick::Quillmoor::Bundle {

class IBundleBadgeConfig;

// A tiered bundle offer's definition: a row of the configuration table "BundleData".
class IBundleDataConfig {
public:
    virtual ~IBundleDataConfig() = default;

    // Also the bundle's shop unit, its saved entry and the stem of its texts.
    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    // Tier n holds for element n - 1 of the down-sell times.
    [[nodiscard]] virtual int32_t Tier() const = 0;
    [[nodiscard]] virtual int32_t UnlockLevel() const = 0;
    // The character graphic of the shop card.
    [[nodiscard]] virtual const std::string& CharacterName() const = 0;
    // A disabled row is never offered and counts in no tier.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual int32_t LiveTimeInSeconds() const = 0;
    // The value label in percent; hidden on the advert at 0 or less.
    [[nodiscard]] virtual int32_t ValueInPercentages() const = 0;
    // The contents, in display and grant order.
    [[nodiscard]] virtual const PlayerResources::Rewards::PlayerRewardDefinition::Rewards& Resources()
        const = 0;
    // None: the running offer shows no badge.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IBundleBadgeConfig>> Badge()
        const = 0;
    // What lookups by id compare against: the identifier.
    [[nodiscard]] virtual const std::string& GetId() const = 0;

protected:
    IBundleDataConfig() = default;
    IBundleDataConfig(const IBundleDataConfig&) = default;
    IBundleDataConfig& operator=(const IBundleDataConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Bundle

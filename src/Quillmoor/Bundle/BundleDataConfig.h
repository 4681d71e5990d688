/*
 * Holds one bundle's settings in plain fields and exposes them read-only through
 * IBundleDataConfig. JsonContract ties the JSON keys to the fields, and the accessors then hand
 * out what the fields hold without checking or converting it. Badge is the exception: it turns a
 * null pointer into an empty Option.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Bundle/BundleBadgeConfig.h"
#include "Quillmoor/Bundle/IBundleDataConfig.h"

namespace Tarnwick::Quillmoor::Bundle {

// A row of the table "BundleData"; each key is the member's own name.
class BundleDataConfig final : public IBundleDataConfig {
public:
    std::string identifier;
    int32_t tier = 0;
    int32_t unlockLevel = 0;
    std::string characterName;
    // A newly built row is disabled until this is set.
    bool isEnabled = false;
    // A duration, not a point in time: the advertisement cheat adds it to the current UTC time to
    // get an offer's end.
    int32_t liveTimeInSeconds = 0;
    int32_t valueInPercentages = 0;
    PlayerResources::Rewards::PlayerRewardDefinition::Rewards resources;
    // Null when the row has no "Badge".
    std::shared_ptr<BundleBadgeConfig> badge;

    // Returns a reference into the row, so it is valid only while the row lives.
    [[nodiscard]] const std::string& Identifier() const override { return identifier; }
    [[nodiscard]] int32_t Tier() const override { return tier; }
    [[nodiscard]] int32_t UnlockLevel() const override { return unlockLevel; }
    [[nodiscard]] const std::string& CharacterName() const override { return characterName; }
    [[nodiscard]] bool IsEnabled() const override { return isEnabled; }
    [[nodiscard]] int32_t LiveTimeInSeconds() const override { return liveTimeInSeconds; }
    [[nodiscard]] int32_t ValueInPercentages() const override { return valueInPercentages; }
    [[nodiscard]] const PlayerResources::Rewards::PlayerRewardDefinition::Rewards& Resources()
        const override {
        return resources;
    }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IBundleBadgeConfig>> Badge() const override;
    // The same string as Identifier, so a row has one id under both names.
    [[nodiscard]] const std::string& GetId() const override { return identifier; }

    static const Platform::Json::ClassContract<BundleDataConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Bundle

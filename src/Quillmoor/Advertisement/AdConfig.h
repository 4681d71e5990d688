/*
 * Holds one ad row and its nested limit as plain fields, filled through setters or through the
 * JSON contracts, and exposes them through read-only interfaces. The row's own enabled flag is
 * merely reported here, while the limit's flag decides whether Limit() returns anything.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Advertisement/IAdConfig.h"

namespace Tarnwick::Quillmoor::Advertisement {

// "Limit" of an "AdConfig" row: {"IsEnabled", "CooldownDurationSeconds"}.
class AdLimitConfigAttribute final : public IAdLimitConfigAttribute {
public:
    [[nodiscard]] bool IsEnabled() const override { return isEnabled_; }
    void SetIsEnabled(bool value) { isEnabled_ = value; }
    [[nodiscard]] Platform::TimeSpan CooldownDuration() const override;
    // Whole seconds, stored without a range check and converted only when CooldownDuration() is
    // read: 90 gives a minute and a half.
    void SetCooldownDurationSeconds(int32_t value) { cooldownDurationSeconds_ = value; }

    static const Platform::Json::ClassContract<AdLimitConfigAttribute>& JsonContract();

private:
    // A limit starts disabled, so Limit() on its row stays empty until this is set.
    bool isEnabled_ = false;
    int32_t cooldownDurationSeconds_ = 0;
};

// A row of "AdConfig": {"Identifier", "IsEnabled", "PlacementName", "Limit"}.
class AdConfig final : public IAdConfig {
public:
    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    void SetIdentifier(std::string value) { identifier_ = std::move(value); }
    [[nodiscard]] bool IsEnabled() const override { return isEnabled_; }
    void SetIsEnabled(bool value) { isEnabled_ = value; }
    [[nodiscard]] Tarnwick::Common::Option<std::string> PlacementName() const override;
    void SetPlacementName(std::string value) { placementName_ = std::move(value); }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const IAdLimitConfigAttribute>> Limit()
        const override;
    // Null is allowed and means no limit. The pointer is shared, so later changes to the limit
    // object show through this row.
    void SetLimit(std::shared_ptr<AdLimitConfigAttribute> value) { limit_ = std::move(value); }

    // A static member because the contract is built from pointers to the private fields.
    static const Platform::Json::ClassContract<AdConfig>& JsonContract();

private:
    std::string identifier_;
    bool isEnabled_ = false;
    std::string placementName_;
    std::shared_ptr<AdLimitConfigAttribute> limit_;
};

}  // namespace Tarnwick::Quillmoor::Advertisement

/*
 * Holds the vault's settings as plain values, filled through the JSON contract or the setters and
 * read through the IVaultConfig interface. The getters return the stored value directly, except
 * for the three durations and the product, which are converted on the way out. Nothing is
 * validated here, so users of the settings must cope with any number, such as a maximum below the
 * minimum.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Vault/IVaultConfig.h"

namespace Tarnwick::Quillmoor::Vault {

// The first row of "VaultConfig". Only its ten members are read; one the row leaves out reads as false,
// 0 or no product: the vault has no defaults of its own.
class VaultConfig final : public IVaultConfig {
public:
    // The name under which the settings table is looked up; it is data, not just a label.
    static constexpr const char* TableKey = "VaultConfig";

    [[nodiscard]] bool IsEnabled() const override { return isEnabled_; }
    void SetIsEnabled(bool value) { isEnabled_ = value; }
    [[nodiscard]] int32_t UnlockLevel() const override { return unlockLevel_; }
    void SetUnlockLevel(int32_t value) { unlockLevel_ = value; }
    [[nodiscard]] int32_t RequiredMergesToCollectGems() const override { return requiredMerges_; }
    void SetRequiredMergesToCollectGems(int32_t value) { requiredMerges_ = value; }
    [[nodiscard]] int32_t GemAmountPerCollect() const override { return gemAmountPerCollect_; }
    void SetGemAmountPerCollect(int32_t value) { gemAmountPerCollect_ = value; }
    [[nodiscard]] int32_t MinTargetAmount() const override { return minTargetAmount_; }
    void SetMinTargetAmount(int32_t value) { minTargetAmount_ = value; }
    [[nodiscard]] int32_t MaxTargetAmount() const override { return maxTargetAmount_; }
    void SetMaxTargetAmount(int32_t value) { maxTargetAmount_ = value; }
    // Converted on each call from the stored hours, so a later SetActiveDurationHours takes effect
    // at the next read.
    [[nodiscard]] Platform::TimeSpan ActiveDuration() const override { return Hours(activeHours_); }
    void SetActiveDurationHours(int32_t value) { activeHours_ = value; }
    // The two cooldowns are separate settings: this one counts after a bought vault, the other
    // after one that ended without a purchase.
    [[nodiscard]] Platform::TimeSpan CooldownDurationAfterPurchase() const override {
        return Hours(cooldownAfterPurchaseHours_);
    }
    void SetCooldownDurationAfterPurchaseHours(int32_t value) { cooldownAfterPurchaseHours_ = value; }
    [[nodiscard]] Platform::TimeSpan CooldownDurationAfterTimeout() const override {
        return Hours(cooldownAfterTimeoutHours_);
    }
    void SetCooldownDurationAfterTimeoutHours(int32_t value) { cooldownAfterTimeoutHours_ = value; }
    // An absent product is an empty option; the vault then has no shop unit and can't be offered.
    [[nodiscard]] Tarnwick::Common::Option<std::string> ProductIdentifier() const override;
    void SetProductIdentifier(Tarnwick::Common::Option<std::string> value);

    // Lists the private fields by member pointer, so a new setting needs an entry there as well as
    // a field here.
    static const Platform::Json::ClassContract<VaultConfig>& JsonContract();

private:
    // Saturates: no hour count of a row overflows the span.
    static Platform::TimeSpan Hours(int32_t hours);

    bool isEnabled_ = false;
    int32_t unlockLevel_ = 0;
    int32_t requiredMerges_ = 0;
    int32_t gemAmountPerCollect_ = 0;
    int32_t minTargetAmount_ = 0;
    int32_t maxTargetAmount_ = 0;
    // Whole hours, as are the two cooldowns below; the setters take the same unit.
    int32_t activeHours_ = 0;
    int32_t cooldownAfterPurchaseHours_ = 0;
    int32_t cooldownAfterTimeoutHours_ = 0;
    std::optional<std::string> productIdentifier_;
};

}  // namespace Tarnwick::Quillmoor::Vault

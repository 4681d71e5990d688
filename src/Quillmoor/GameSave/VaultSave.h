#pragma once

#include <cstdint>
#include <optional>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/GameSave/IReadOnlyVaultSave.h"

namespace Tarnwick::Quillmoor::Vault {

// One vault, running or last. Members at their defaults are left out; members this class does not know
// are kept as they were read and written back unchanged.
class VaultSave : public IReadOnlyVaultSave {
public:
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> StartTime() const override;
    // Stored as the time's ticks; none removes the member.
    void SetStartTime(const Tarnwick::Common::Option<Platform::DateTime>& value);
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> EndTime() const override;
    // Stored as the time's ticks; none removes the member.
    void SetEndTime(const Tarnwick::Common::Option<Platform::DateTime>& value);

    [[nodiscard]] bool HasSeenVaultPopup() const override { return hasSeenVaultPopup_; }
    void SetHasSeenVaultPopup(bool value) { hasSeenVaultPopup_ = value; }
    [[nodiscard]] bool HasSeenMinTargetReached() const override { return hasSeenMinTargetReached_; }
    void SetHasSeenMinTargetReached(bool value) { hasSeenMinTargetReached_ = value; }
    [[nodiscard]] bool HasSeenMaxTargetReached() const override { return hasSeenMaxTargetReached_; }
    void SetHasSeenMaxTargetReached(bool value) { hasSeenMaxTargetReached_ = value; }
    [[nodiscard]] bool HasSeenLastPurchaseChance() const override { return hasSeenLastPurchaseChance_; }
    void SetHasSeenLastPurchaseChance(bool value) { hasSeenLastPurchaseChance_ = value; }
    [[nodiscard]] bool HasPurchased() const override { return hasPurchased_; }
    void SetHasPurchased(bool value) { hasPurchased_ = value; }
    [[nodiscard]] int32_t CollectedAmount() const override { return collectedAmount_; }
    void SetCollectedAmount(int32_t value) { collectedAmount_ = value; }
    [[nodiscard]] int32_t MergeCount() const override { return mergeCount_; }
    void SetMergeCount(int32_t value) { mergeCount_ = value; }

    static const Platform::Json::ClassContract<VaultSave>& JsonContract();

private:
    std::optional<Platform::DateTime> startTime_;
    std::optional<Platform::DateTime> endTime_;
    bool hasSeenVaultPopup_ = false;
    bool hasSeenMinTargetReached_ = false;
    bool hasSeenMaxTargetReached_ = false;
    bool hasSeenLastPurchaseChance_ = false;
    bool hasPurchased_ = false;
    int32_t collectedAmount_ = 0;
    int32_t mergeCount_ = 0;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Vault

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Bundle/Data/IShopSaveBundle.h"

namespace Tarnwick::Quillmoor::Bundle::Data {

// The saved state of one bundle offer in the shop sub-save. Times are kept as tick counts and read back
// as UTC; setting none stores tick 0, which stays present (the earliest time), as older saves expect.
class ShopSaveBundle : public IShopSaveBundle {
public:
    ShopSaveBundle() = default;
    explicit ShopSaveBundle(std::string identifier) : identifier_(std::move(identifier)) {}

    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    void SetIdentifier(std::string value) { identifier_ = std::move(value); }
    [[nodiscard]] bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) { isActive_ = value; }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> EndTime() const override;
    void SetEndTime(const Tarnwick::Common::Option<Platform::DateTime>& value);
    [[nodiscard]] bool IsBought() const override { return isBought_; }
    void SetIsBought(bool value) { isBought_ = value; }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> LastBoughtTime() const override;
    void SetLastBoughtTime(const Tarnwick::Common::Option<Platform::DateTime>& value);
    [[nodiscard]] bool HasBeenSeen() const override { return hasBeenSeen_; }
    void SetHasBeenSeen(bool value) { hasBeenSeen_ = value; }

    static const Platform::Json::ClassContract<ShopSaveBundle>& JsonContract();

private:
    std::string identifier_;
    bool isActive_ = false;
    std::optional<int64_t> endTime_;
    bool isBought_ = false;
    std::optional<int64_t> lastBoughtTime_;
    bool hasBeenSeen_ = false;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::Bundle::Data

#pragma once

#include <optional>
#include <string>

#include "Platform/Json/ExtensionData.h"
#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/DynamicBundles/IReadOnlyDynamicBundleSave.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// The saved state of one remotely listed bundle, an entry of the dynamic-bundles sub-save. False and
// absent members are left out; times are stored as ticks and read back as UTC; members this class does not
// know are kept and written back. Only the save commands change it.
class DynamicBundleSave : public IReadOnlyDynamicBundleSave {
public:
    using TimeOption = Tarnwick::Common::Option<Platform::DateTime>;

    DynamicBundleSave() = default;
    explicit DynamicBundleSave(std::string identifier) : identifier_(std::move(identifier)) {}

    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    void SetIdentifier(std::string value) { identifier_ = std::move(value); }
    [[nodiscard]] bool IsActive() const override { return isActive_; }
    void SetIsActive(bool value) { isActive_ = value; }
    [[nodiscard]] TimeOption EndTime() const override;
    void SetEndTime(const TimeOption& value);
    [[nodiscard]] bool IsBought() const override { return isBought_; }
    void SetIsBought(bool value) { isBought_ = value; }
    [[nodiscard]] TimeOption LastBoughtTime() const override;
    void SetLastBoughtTime(const TimeOption& value);
    [[nodiscard]] bool HasBeenSeen() const override { return hasBeenSeen_; }
    void SetHasBeenSeen(bool value) { hasBeenSeen_ = value; }

    static const Platform::Json::ClassContract<DynamicBundleSave>& JsonContract();

private:
    std::string identifier_;
    bool isActive_ = false;
    std::optional<Platform::DateTime> endTime_;
    bool isBought_ = false;
    std::optional<Platform::DateTime> lastBoughtTime_;
    bool hasBeenSeen_ = false;
    Platform::Json::ExtensionData unknownJsonFields;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles

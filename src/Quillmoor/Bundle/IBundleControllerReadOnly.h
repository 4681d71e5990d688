#pragma once

#include <memory>
#include <string_view>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"

namespace Tarnwick::Quillmoor::Bundle {

class IBundleDataConfig;
namespace Data {
class IShopSaveBundle;
}

// The bundle offers as their readers see them: the saved offers, when the next one may appear, and the
// offers' configuration.
class IBundleControllerReadOnly {
public:
    virtual ~IBundleControllerReadOnly() = default;

    // The player's level has reached the offers' unlock level.
    [[nodiscard]] virtual bool AreBundlesUnlocked() const = 0;
    // The saved offer of that id exists and is active.
    [[nodiscard]] virtual bool IsModelActive(std::string_view id) const = 0;
    // The latest purchase or expiry plus the reappear interval; none when no offer was bought or expired.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> GetTimeOfNextBundleAppearing()
        const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const Data::IShopSaveBundle>> GetModel(
        std::string_view id) const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IBundleDataConfig>> GetConfigById(
        std::string_view id) const = 0;

protected:
    IBundleControllerReadOnly() = default;
    IBundleControllerReadOnly(const IBundleControllerReadOnly&) = default;
    IBundleControllerReadOnly& operator=(const IBundleControllerReadOnly&) = default;
};

}  // namespace Tarnwick::Quillmoor::Bundle

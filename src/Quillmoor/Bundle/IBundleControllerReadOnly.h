#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Quillmoor::Bundle {

class IBundleDataConfig;
namespace Data {
class IShopSaveBundle;
}

// The tiered bundle offers as their readers see them: the saved offers, when the next one may appear, and
// the offers' definitions.
class IBundleControllerReadOnly {
public:
    using Definitions = std::vector<std::shared_ptr<const IBundleDataConfig>>;

    virtual ~IBundleControllerReadOnly() = default;

    // The player's level has reached the offers' unlock level.
    [[nodiscard]] virtual bool AreBundlesUnlocked() const = 0;
    // The saved offer of that id (any case) exists and is active.
    [[nodiscard]] virtual bool IsModelActive(std::string_view id) const = 0;
    // The later of the last purchase and the last offer end plus the reappear interval; none when no offer
    // was ever bought or shown.
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> GetTimeOfNextBundleAppearing()
        const = 0;
    // The first saved offer of that id, ignoring case.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const Data::IShopSaveBundle>> GetModel(
        std::string_view id) const = 0;
    // The first definition whose id is exactly this one.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const IBundleDataConfig>> GetConfigById(
        std::string_view id) const = 0;
    // Every definition, in table order.
    [[nodiscard]] virtual const Definitions& GetAllBundleConfigs() const = 0;
    // How long the conversion offer stays away at idle after it was shown.
    [[nodiscard]] virtual Platform::TimeSpan GetPopupCooldownTime() const = 0;
    // The saved offer that runs now.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const Data::IShopSaveBundle>>
    GetActiveBundle() const = 0;

protected:
    IBundleControllerReadOnly() = default;
    IBundleControllerReadOnly(const IBundleControllerReadOnly&) = default;
    IBundleControllerReadOnly& operator=(const IBundleControllerReadOnly&) = default;
};

}  // namespace Tarnwick::Quillmoor::Bundle

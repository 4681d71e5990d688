#pragma once

#include <cstdint>
#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Quillmoor::VIP {

class IVIPConfig;
class VIPConfig;

// How every VIP class reads its settings: a present table gives its own values, even 0; the defaults hold
// only when the whole table is absent.
class VIPConfigExtensions {
public:
    using ConfigOption = Tarnwick::Common::Option<std::shared_ptr<const IVIPConfig>>;

    VIPConfigExtensions() = delete;

    [[nodiscard]] static bool GetIsFeatureEnabled(const ConfigOption& config);
    [[nodiscard]] static int32_t GetVIPUnlockLevel(const ConfigOption& config);
    [[nodiscard]] static Platform::TimeSpan GetDuration(const ConfigOption& config);
    [[nodiscard]] static Platform::TimeSpan GetGemsInterval(const ConfigOption& config);
    [[nodiscard]] static int32_t GetGemsRewardAmount(const ConfigOption& config);
    [[nodiscard]] static int32_t GetMaxEnergyIncrement(const ConfigOption& config);
    [[nodiscard]] static int32_t GetExtraBackpackSlotsAmount(const ConfigOption& config);
    [[nodiscard]] static Platform::TimeSpan GetAdInterval(const ConfigOption& config);
    // The gems one purchase pays out: the slots of the duration, the last one counted whole, times the
    // reward. An interval of zero or less pays nothing (logged).
    [[nodiscard]] static int64_t GetGemsTotalRewardAmount(const ConfigOption& config);
    // A copy of the settings as the save stores them; none when absent or not a VIPConfig.
    [[nodiscard]] static Tarnwick::Common::Option<VIPConfig> ToVIPConfig(const ConfigOption& config);
};

}  // namespace Tarnwick::Quillmoor::VIP

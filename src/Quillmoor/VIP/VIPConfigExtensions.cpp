/*
 * Reads single settings from an optional VIP table and supplies a default when there is none. The
 * plain getters hand Read a small accessor and a fallback, and GetGemsTotalRewardAmount combines
 * three of them into the payout of a whole pass. Nothing is stored here, so a result follows the
 * table passed in, be it the current one or the one saved with a running pass.
 */
#include "Quillmoor/VIP/VIPConfigExtensions.h"

#include <string>

#include "Common/Logging/TWDebug.h"
#include "Quillmoor/VIP/Save/IVIPConfig.h"
#include "Quillmoor/VIP/Save/VIPConfig.h"

namespace Tarnwick::Quillmoor::VIP {

namespace {

using Platform::TimeSpan;

// T is deduced from the fallback alone, so each fallback must have the type its getter returns. An
// option holding a null pointer counts as absent too, and the local pointer keeps the table alive
// during the read.
template <class T, class F>
T Read(const VIPConfigExtensions::ConfigOption& config, F&& read, T fallback) {
    const std::shared_ptr<const IVIPConfig> value = config.GetOrElse(nullptr);
    return value ? read(*value) : fallback;
}

}  // namespace

bool VIPConfigExtensions::GetIsFeatureEnabled(const ConfigOption& config) {
    return Read(
        config, [](const IVIPConfig& c) { return c.IsFeatureEnabled(); }, false);
}

int32_t VIPConfigExtensions::GetVIPUnlockLevel(const ConfigOption& config) {
    return Read(
        config, [](const IVIPConfig& c) { return c.UnlockLevel(); }, 7);
}

TimeSpan VIPConfigExtensions::GetDuration(const ConfigOption& config) {
    return Read(
        config, [](const IVIPConfig& c) { return c.Duration(); },
        TimeSpan::FromTicks(7 * TimeSpan::TicksPerDay));
}

TimeSpan VIPConfigExtensions::GetGemsInterval(const ConfigOption& config) {
    return Read(
        config, [](const IVIPConfig& c) { return c.GemsInterval(); },
        TimeSpan::FromTicks(TimeSpan::TicksPerDay));
}

int32_t VIPConfigExtensions::GetGemsRewardAmount(const ConfigOption& config) {
    return Read(
        config, [](const IVIPConfig& c) { return c.GemsRewardAmount(); }, 20);
}

int32_t VIPConfigExtensions::GetMaxEnergyIncrement(const ConfigOption& config) {
    return Read(
        config, [](const IVIPConfig& c) { return c.MaxEnergyIncrement(); }, 50);
}

int32_t VIPConfigExtensions::GetExtraBackpackSlotsAmount(const ConfigOption& config) {
    return Read(
        config, [](const IVIPConfig& c) { return c.ExtraBackpackSlotsAmount(); }, 4);
}

TimeSpan VIPConfigExtensions::GetAdInterval(const ConfigOption& config) {
    return Read(
        config, [](const IVIPConfig& c) { return c.AdInterval(); },
        TimeSpan::FromTicks(TimeSpan::TicksPerDay));
}

// With the defaults, 7 days at one slot a day give 7 slots and 7 * 20 = 140 gems. A duration of 36
// hours with an interval of 24 gives 1 + 1 = 2 slots, so 40 gems.
int64_t VIPConfigExtensions::GetGemsTotalRewardAmount(const ConfigOption& config) {
    const int64_t interval = GetGemsInterval(config).Ticks();
    // Tested before the division below, which has no result for an interval of zero.
    if (interval <= 0) {
        TWDebug::LogWarning("VIPConfig: GemsIntervalInSeconds is " +
                            std::to_string(interval / TimeSpan::TicksPerSecond) +
                            ", so the pass pays no gems");
        return 0;
    }
    const int64_t duration = GetDuration(config).Ticks();
    // Exact ceiling in whole ticks; a duration of zero or less has no slot.
    const int64_t slots = duration <= 0 ? 0 : duration / interval + (duration % interval != 0 ? 1 : 0);
    return slots * static_cast<int64_t>(GetGemsRewardAmount(config));
}

Tarnwick::Common::Option<VIPConfig> VIPConfigExtensions::ToVIPConfig(const ConfigOption& config) {
    // The cast gives null for an absent table as well as for another implementation, so one test
    // covers both.
    const auto* concrete = dynamic_cast<const VIPConfig*>(config.GetOrElse(nullptr).get());
    return concrete ? Tarnwick::Common::Option<VIPConfig>(*concrete) : Tarnwick::Common::Option<VIPConfig>();
}

}  // namespace Tarnwick::Quillmoor::VIP

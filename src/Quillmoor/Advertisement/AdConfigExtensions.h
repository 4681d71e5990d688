#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Advertisement {

class AdLimitConfigAttribute;
class IAdConfig;
class IAdLimitConfigAttribute;

// The bound "AdConfig" rows; none when the configuration has no such table.
using AdConfigTable = Tarnwick::Common::Option<std::vector<std::shared_ptr<const IAdConfig>>>;

class AdConfigExtensions {
public:
    AdConfigExtensions() = delete;

    static constexpr std::string_view TableName = "AdConfig";
    static constexpr std::string_view SpawnerRefillIdentifier = "adconfig:spawnerrefill";

    // The first row of that identifier (exact), kept only when it is enabled.
    [[nodiscard]] static Tarnwick::Common::Option<std::shared_ptr<const IAdConfig>> GetConfigWithIdentifier(
        const AdConfigTable& configs, std::string_view identifier);
    [[nodiscard]] static Tarnwick::Common::Option<std::shared_ptr<const IAdConfig>> GetSpawnerRefillConfig(
        const AdConfigTable& configs);
    // The limit when it is present and enabled.
    [[nodiscard]] static Tarnwick::Common::Option<std::shared_ptr<const IAdLimitConfigAttribute>>
    ToInterfaceOption(const std::shared_ptr<const AdLimitConfigAttribute>& limit);
};

}  // namespace Tarnwick::Quillmoor::Advertisement

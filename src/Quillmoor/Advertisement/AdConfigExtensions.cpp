/*
 * Looks up ad rows by identifier and hides disabled rows and limits from callers. A missing table,
 * an unknown identifier and a disabled row give the same empty result, so callers cannot tell them
 * apart.
 */
#include "Quillmoor/Advertisement/AdConfigExtensions.h"

#include "Quillmoor/Advertisement/AdConfig.h"
#include "Quillmoor/Advertisement/IAdConfig.h"

namespace Tarnwick::Quillmoor::Advertisement {

Tarnwick::Common::Option<std::shared_ptr<const IAdConfig>> AdConfigExtensions::GetConfigWithIdentifier(
    const AdConfigTable& configs, std::string_view identifier) {
    using Result = Tarnwick::Common::Option<std::shared_ptr<const IAdConfig>>;
    return configs.Match(
        [&](const std::vector<std::shared_ptr<const IAdConfig>>& rows) {
            for (const auto& row : rows) {
                if (row->Identifier() == identifier) {
                    // The first match settles the search: if a disabled row is followed by an
                    // enabled one with the same identifier, the result is empty.
                    return row->IsEnabled() ? Result(row) : Result();
                }
            }
            return Result();
        },
        [] { return Result(); });
}

Tarnwick::Common::Option<std::shared_ptr<const IAdConfig>> AdConfigExtensions::GetSpawnerRefillConfig(
    const AdConfigTable& configs) {
    return GetConfigWithIdentifier(configs, SpawnerRefillIdentifier);
}

Tarnwick::Common::Option<std::shared_ptr<const IAdLimitConfigAttribute>>
AdConfigExtensions::ToInterfaceOption(const std::shared_ptr<const AdLimitConfigAttribute>& limit) {
    if (!limit || !limit->IsEnabled()) {
        return {};
    }
    // The upcast shares ownership with the row's limit and needs the full class definition from
    // AdConfig.h.
    return std::shared_ptr<const IAdLimitConfigAttribute>(limit);
}

}  // namespace Tarnwick::Quillmoor::Advertisement

#pragma once

#include <string_view>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Advertisement/AdMob/AdMobPlacementEntry.h"

namespace Tarnwick::Quillmoor::Advertisement {

// The ad-unit table of the build: every placement's ad unit, per platform.
class AdMobPlacementConfig {
public:
    static constexpr std::string_view ResourcePath = "Ads/AdMobPlacementConfig";

    std::vector<AdMobPlacementEntry> AdMobPlacements;

    // From the build resource at `path`; when it is missing or unreadable, one error and no placements.
    [[nodiscard]] static AdMobPlacementConfig Load(std::string_view path);
    [[nodiscard]] static AdMobPlacementConfig FromJson(std::string_view json);

    // The entries of `platform`, in table order.
    [[nodiscard]] std::vector<AdMobPlacementEntry> EntriesFor(std::string_view platform) const;

    static const ::Platform::Json::ClassContract<AdMobPlacementConfig>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Advertisement

/*
 * Loads the ad-unit table from a text resource, parses it through the JSON contract and filters it
 * by platform. Failures are logged and yield an empty table, not an exception, so callers simply
 * find no placements.
 */
#include "Quillmoor/Advertisement/AdMob/AdMobPlacementConfig.h"

#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Json/ClassContract.h"
#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::Advertisement {

AdMobPlacementConfig AdMobPlacementConfig::Load(std::string_view path) {
    const auto text = ::Platform::Engine::Resources::LoadText(path);
    if (!text) {
        TWDebug::LogError("The ad-unit table is missing: " + std::string(path));
        return {};
    }
    return FromJson(*text);
}

AdMobPlacementConfig AdMobPlacementConfig::FromJson(std::string_view json) {
    auto read = ::Platform::Json::FromJson<AdMobPlacementConfig>(json);
    // The error check comes first because Value() is used only after a successful read.
    if (!read.Ok()) {
        TWDebug::LogError("The ad-unit table could not be read: " + read.Error().ToString());
        return {};
    }
    return std::move(read.Value());
}

std::vector<AdMobPlacementEntry> AdMobPlacementConfig::EntriesFor(std::string_view platform) const {
    std::vector<AdMobPlacementEntry> entries;
    for (const auto& entry : AdMobPlacements) {
        // Exact, case-sensitive match: "linuxplayer" does not find "LinuxPlayer". An unknown
        // platform gives an empty vector.
        if (entry.Platform == platform) {
            // Entries are copied, so the result stays usable after the table is gone.
            entries.push_back(entry);
        }
    }
    return entries;
}

const ::Platform::Json::ClassContract<AdMobPlacementConfig>& AdMobPlacementConfig::JsonContract() {
    static const auto contract = ::Platform::Json::ClassContract<AdMobPlacementConfig>().Field(
        "AdMobPlacements", &AdMobPlacementConfig::AdMobPlacements);
    return contract;
}

}  // namespace Tarnwick::Quillmoor::Advertisement

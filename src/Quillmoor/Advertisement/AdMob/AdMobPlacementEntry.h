#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Advertisement {

// One ad unit of the ad network: which placement it serves on which platform.
struct AdMobPlacementEntry {
    // The placement name the game asks for.
    std::string AdUnitName;
    std::string AdUnitId;
    // A runtime platform name, as `Platform::Engine::DeviceInfo::Platform()` gives it ("LinuxPlayer").
    std::string Platform;

    static const ::Platform::Json::ClassContract<AdMobPlacementEntry>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Advertisement

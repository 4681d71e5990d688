#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// One game-server deployment: where it is and the key its clients present.
struct EnvironmentConfiguration {
    std::string HostAddress;
    int Port = 443;
    std::string Scheme = "https";
    // A setting of the build; never logged.
    std::string Key;

    static const Platform::Json::ClassContract<EnvironmentConfiguration>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay

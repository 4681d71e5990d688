#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Config {

// One name/value pair of a localised text's parameters.
struct ConfigParameter {
    std::string Key;
    std::string Value;

    friend bool operator==(const ConfigParameter&, const ConfigParameter&) = default;

    static const Platform::Json::ClassContract<ConfigParameter>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Config

#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Config {

// An on/off switch of a configuration row that other sub-records build on.
class ConfigAttributeBase {
public:
    virtual ~ConfigAttributeBase() = default;

    bool IsEnabled = false;

    static const Platform::Json::ClassContract<ConfigAttributeBase>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Config

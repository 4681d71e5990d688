#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The item info texts (a build resource): an empty record until its feature lands; rows read into it keep
// nothing.
class InfoTextSettings final {
public:
    static const Platform::Json::ClassContract<InfoTextSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins

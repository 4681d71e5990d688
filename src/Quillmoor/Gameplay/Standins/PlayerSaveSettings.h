#pragma once

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Standins {

// The local save's settings: an empty record until its feature lands; rows read into it keep nothing.
class PlayerSaveSettings final {
public:
    static const Platform::Json::ClassContract<PlayerSaveSettings>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Standins

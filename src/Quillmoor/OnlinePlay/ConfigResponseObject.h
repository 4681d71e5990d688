#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The answer of "get-game-configuration-v2".
struct ConfigResponseObject {
    // The hash of the document carried in Config.
    std::string Hash;
    // The configuration document: named tables.
    Platform::Json::JsonValue Config;
    // Set by the server; nothing in the game acts on it.
    bool OutOfDate = false;

    static const Platform::Json::ClassContract<ConfigResponseObject>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay

#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// One gift the server holds for the player.
struct GiftModel {
    struct Types {
        static constexpr const char* RESOURCE = "resource";
        static constexpr const char* ITEM = "item";
    };

    // A resource or an item definition, by Type.
    std::string Id;
    int32_t Amount = 0;
    std::string Type;

    static const Platform::Json::ClassContract<GiftModel>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay

#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The payload of "team-gifting-give-help": the request helped, named by its asker and its time.
class GiveHelpRequestJson {
public:
    std::string userId;
    int64_t askHelpRequestTime = 0;

    static const Platform::Json::ClassContract<GiveHelpRequestJson>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting

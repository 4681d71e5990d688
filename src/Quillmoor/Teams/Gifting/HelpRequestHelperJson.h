#pragma once

#include <cstdint>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// One helper of a request as the server describes it.
class HelpRequestHelperJson {
public:
    // Unix seconds.
    int64_t helpTime = 0;

    static const Platform::Json::ClassContract<HelpRequestHelperJson>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting

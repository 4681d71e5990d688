#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/Gifting/HelpRequestHelperJson.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// One request as the server describes it: the reply of ask, give and claim, and each entry of a listing.
class HelpRequestResponseJson {
public:
    std::string item;
    int32_t helpsRequired = 0;
    int64_t decayDuration = 0;
    // Unix seconds.
    int64_t time = 0;
    // Read, never used: the decay time is "time" plus "decayDuration".
    int64_t decays = 0;
    // By helper's user id, in the reply's order; a reply without it has no helpers.
    std::vector<std::pair<std::string, HelpRequestHelperJson>> helpers;

    static const Platform::Json::ClassContract<HelpRequestResponseJson>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting

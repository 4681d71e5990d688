/*
 * Carries one help request: which item is asked for, how many helps it needs and how long it
 * lasts.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The payload of "team-gifting-ask-help".
class AskHelpRequestJson {
public:
    std::string item;
    // The default of 0 is only a starting value; the sender fills it in before the payload is
    // written.
    int32_t helpsRequired = 0;
    // Whole seconds.
    int64_t decayDuration = 0;

    static const Platform::Json::ClassContract<AskHelpRequestJson>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting

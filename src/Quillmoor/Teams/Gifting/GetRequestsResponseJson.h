#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Teams/Gifting/HelpRequestResponseJson.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The reply of "team-gifting-get-requests": the team's requests by requester's user id, in the reply's order.
class GetRequestsResponseJson {
public:
    std::vector<std::pair<std::string, HelpRequestResponseJson>> helpRequests;

    static const Platform::Json::ClassContract<GetRequestsResponseJson>& JsonContract();
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
